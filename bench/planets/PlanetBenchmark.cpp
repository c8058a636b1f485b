// Planet generation speed. Every figure has a scalar twin measured in the same
// run: the scalar path is the reference the fast paths must match bit for bit.
// The build's threads follow the CPU mask, so `taskset -c 0-3` measures four cores.
//
//   bench_planets --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <libnoise/noise.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/platform/headless/Harness.h"
#include "game/planets/Noise.h"
#include "game/planets/ParallelJobs.h"
#include "game/planets/Planet.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/RidgidNoiseFilter.h"
#include "game/planets/SimpleNoiseFilter.h"
#include "game/planets/TerrainFace.h"
#include "tests/game/planets/PlanetFaces.h"

namespace {

using namespace starhop;
using engine::Vector3;

constexpr std::size_t kPoints = 4096;               // evaluated an iteration
constexpr std::size_t kStreamPoints = std::size_t(1) << 22;  // 48 MB: more than the caches hold

// Points on the unit sphere scaled as the octaves of a layer scale them.
std::vector<Vector3> SpherePoints(std::size_t count) {
    std::mt19937 random(7);
    std::normal_distribution<float> normal;
    std::uniform_real_distribution<float> scale(0.8f, 20.0f);
    std::vector<Vector3> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(glm::normalize(Vector3(normal(random), normal(random), normal(random))) * scale(random));
    return points;
}

// What one iteration evaluates. A planet never meets a point twice, so the
// honest figure walks a stream of distinct points; the same 4,096 points
// again and again (which the caches and the branch predictor learn) are
// kept beside it, labelled, since earlier figures were taken that way.
class Batches {
public:
    // The points are made here, before any timing starts.
    explicit Batches(bool distinct) : points_(distinct ? Stream() : Same()) {}
    static const char* Label(bool distinct) { return distinct ? "distinct points" : "the same 4,096 points"; }

    const Vector3* Next() {
        const Vector3* batch = points_.data() + offset_;
        offset_ = (offset_ + kPoints) % points_.size();
        return batch;
    }

private:
    static const std::vector<Vector3>& Same() {
        static const std::vector<Vector3> points = SpherePoints(kPoints);
        return points;
    }
    static const std::vector<Vector3>& Stream() {
        static const std::vector<Vector3> points = SpherePoints(kStreamPoints);
        return points;
    }

    const std::vector<Vector3>& points_;
    std::size_t offset_ = 0;
};

std::shared_ptr<ShapeSettings> Reference() {
    std::string error;
    auto settings = PlanetSettingsFile::LoadShapeSettings(STARHOP_REFERENCE_SETTINGS, error);
    if (!settings) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    return settings;
}

// Arg 0: the scalar path; 1: AVX2, four points at a time; 2: AVX-512 alone,
// eight; 3: AVX-512 with VBMI's byte permutes, sixteen.
constexpr Noise::VectorPath kPaths[] = {Noise::VectorPath::Scalar, Noise::VectorPath::Avx2,
                                        Noise::VectorPath::Avx512, Noise::VectorPath::Avx512Vbmi};
constexpr const char* kPathNames[] = {"scalar", "avx2", "avx512", "avx512 vbmi"};

void SetPath(benchmark::State& state, const std::string& more = "") {
    const auto path = static_cast<std::size_t>(state.range(0));
    Noise::vectorPath = kPaths[path];
    if (!Noise::Runs(kPaths[path])) state.SkipWithError("this processor lacks the path");
    state.SetLabel(std::string(kPathNames[path]) + (more.empty() ? "" : ", " + more));
}

// Args: the noise path, then 1 for distinct points or 0 for the same ones.
void NoiseEvaluate(benchmark::State& state) {
    SetPath(state, Batches::Label(state.range(1) == 1));
    Batches batches(state.range(1) == 1);
    const Noise noise;
    std::vector<float> values(kPoints);
    for (auto _ : state) {
        noise.Evaluate(batches.Next(), 1.0f, Vector3(0.0f), values.data(), kPoints);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(NoiseEvaluate)
    ->Args({0, 1})->Args({1, 1})->Args({2, 1})->Args({3, 1})
    ->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0});

// Arg: 1 for distinct points or 0 for the same ones.
void LibnoisePerlinOneOctave(benchmark::State& state) {
    state.SetLabel(Batches::Label(state.range(0) == 1));
    Batches batches(state.range(0) == 1);
    noise::module::Perlin perlin;
    perlin.SetOctaveCount(1);
    double sum = 0;
    for (auto _ : state) {
        const Vector3* batch = batches.Next();
        for (std::size_t i = 0; i < kPoints; ++i) sum += perlin.GetValue(batch[i].x, batch[i].y, batch[i].z);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(LibnoisePerlinOneOctave)->Arg(1)->Arg(0);

// Args: the noise path, then 1 for distinct points or 0 for the same ones.
template <class Filter, class Settings>
void FilterOctave(benchmark::State& state) {
    SetPath(state, Batches::Label(state.range(1) == 1));
    Batches batches(state.range(1) == 1);
    const Filter filter(std::make_shared<Settings>());  // the defaults: one octave
    std::vector<float> values(kPoints);
    for (auto _ : state) {
        filter.Evaluate(batches.Next(), values.data(), kPoints);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(FilterOctave<SimpleNoiseFilter, NoiseSettings::SimpleNoiseSettings>)
    ->Args({0, 1})->Args({1, 1})->Args({2, 1})->Args({3, 1});
BENCHMARK(FilterOctave<RidgidNoiseFilter, NoiseSettings::RidgidNoiseSettings>)
    ->Args({0, 1})->Args({1, 1})->Args({2, 1})->Args({3, 1});

// One face on the calling thread.
void Face256(benchmark::State& state) {
    SetPath(state);
    const auto generator = std::make_shared<ShapeGenerator>(Reference());
    TerrainFace face(generator, std::make_shared<engine::Mesh>(), 256, {0, 1, 0});
    for (auto _ : state) face.ConstructMesh();
}
BENCHMARK(Face256)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The face build as it was before its arrays were kept, its index list shared
// and its normals summed from the grid: fresh arrays every build, then the
// mesh's general RecalculateNormals(). Kept to measure the steps against.
void EarlierFaceBuild(const ShapeGenerator& generator, engine::Mesh& mesh, Vector3 localUp) {
    const int r = 256;
    const Vector3 axisA(localUp.y, localUp.z, localUp.x);
    const Vector3 axisB = glm::cross(localUp, axisA);
    std::vector<Vector3> vertices(static_cast<std::size_t>(r * r));
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>((r - 1) * (r - 1) * 6));
    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            const int i = x + y * r;
            const Vector3 onCube = localUp + ((x / 255.0f - 0.5f) * 2.0f) * axisA + ((y / 255.0f - 0.5f) * 2.0f) * axisB;
            vertices[static_cast<std::size_t>(i)] = onCube / std::sqrt((onCube.x * onCube.x + onCube.y * onCube.y) + onCube.z * onCube.z);
            if (x != r - 1 && y != r - 1) triangles.insert(triangles.end(), {i, i + r + 1, i + r, i, i + 1, i + r + 1});
        }
    }
    generator.CalculatePointsOnPlanet(vertices.data(), vertices.data(), vertices.size());
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
}

// The steps from the earlier build to today's, each a whole planet of six
// faces at resolution 256 on the widest vector path. Arg:
//   0: the earlier build: the earlier face build, a thread per face whatever the CPU mask;
//   1: the earlier face build, a thread per face up to the cores of the CPU mask;
//   2: today's face build (kept arrays, shared indices, grid normals), threads as in 1;
//   3: today's build: rows shared out as jobs among the threads of the CPU mask (ConstructMeshes);
//   4: today's build on one thread.
void PlanetSteps256(benchmark::State& state) {
    const int step = static_cast<int>(state.range(0));
    Noise::vectorPath = Noise::WidestPath();
    const char* labels[] = {"earlier: a thread per face, fresh arrays, RecalculateNormals",
                            "earlier faces, threads up to the CPU mask",
                            "kept arrays, shared indices, grid normals, threads up to the CPU mask",
                            "rows as jobs on the threads of the CPU mask", "rows as jobs, one thread"};
    state.SetLabel(labels[step]);
    const auto generator = std::make_shared<ShapeGenerator>(Reference());
    PlanetFaces planet(generator, 256);
    TerrainFace::maxBuildThreads = step == 4 ? 1 : 0;
    const unsigned threads = step == 0 ? 6u : std::min(6u, ParallelJobs::UsableCores());

    for (auto _ : state) {
        if (step == 3 || step == 4) {
            TerrainFace::ConstructMeshes(planet.pointers);
            continue;
        }
        ParallelJobs::Run(6, threads, [&](std::size_t f) {
            if (step == 2)
                planet.faces[f].ConstructMesh();
            else
                EarlierFaceBuild(*generator, *planet.meshes[f], TerrainFace::faceDirections[f]);
        });
    }
    TerrainFace::maxBuildThreads = 0;
}
BENCHMARK(PlanetSteps256)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: the noise path, then 1 for one thread or 0 for the threads the CPU mask and the work allow.
void GeneratePlanet256(benchmark::State& state) {
    static engine::Harness harness;
    TerrainFace::maxBuildThreads = state.range(1) == 1 ? 1 : 0;
    SetPath(state, state.range(1) == 1 ? "one thread" : std::to_string(ParallelJobs::UsableCores()) + " usable cores");
    Planet& planet = engine::GameObject::Create("planet").AddComponent<Planet>();
    planet.shapeSettings = Reference();
    planet.colourSettings = std::make_shared<ColourSettings>();
    planet.resolution = 256;
    for (auto _ : state) planet.GeneratePlanet();
    TerrainFace::maxBuildThreads = 0;
}
BENCHMARK(GeneratePlanet256)
    ->Args({0, 1})->Args({1, 1})->Args({2, 1})->Args({3, 1})->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("hardware threads", std::to_string(std::thread::hardware_concurrency()));
    benchmark::AddCustomContext("usable cores", std::to_string(starhop::ParallelJobs::UsableCores()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
