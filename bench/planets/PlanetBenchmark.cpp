// Planet generation speed. Every figure has a scalar twin measured in the same
// run: the scalar path is the reference the fast paths must match bit for bit.
//
//   bench_planets --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <libnoise/noise.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/platform/headless/Harness.h"
#include "game/planets/Noise.h"
#include "game/planets/Planet.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/RidgidNoiseFilter.h"
#include "game/planets/SimpleNoiseFilter.h"
#include "game/planets/TerrainFace.h"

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

// Arg 0: the scalar path; 1: AVX2, four points at a time.
void SetPath(benchmark::State& state, const char* more = nullptr) {
    Noise::simdEnabled = state.range(0) == 1;
    if (Noise::simdEnabled && !Noise::Avx2Supported()) state.SkipWithError("no AVX2 on this processor");
    state.SetLabel(std::string(Noise::simdEnabled ? "avx2" : "scalar") + (more ? std::string(", ") + more : ""));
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
BENCHMARK(NoiseEvaluate)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0});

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
BENCHMARK(FilterOctave<SimpleNoiseFilter, NoiseSettings::SimpleNoiseSettings>)->Args({0, 1})->Args({1, 1});
BENCHMARK(FilterOctave<RidgidNoiseFilter, NoiseSettings::RidgidNoiseSettings>)->Args({0, 1})->Args({1, 1});

void Face256(benchmark::State& state) {
    SetPath(state);
    const auto generator = std::make_shared<ShapeGenerator>(Reference());
    TerrainFace face(generator, std::make_shared<engine::Mesh>(), 256, {0, 1, 0});
    for (auto _ : state) face.ConstructMesh();
}
BENCHMARK(Face256)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: the noise path, then 0 for one face after another or 1 for faces on worker threads.
void GeneratePlanet256(benchmark::State& state) {
    static engine::Harness harness;
    SetPath(state);
    TerrainFace::parallelBuild = state.range(1) == 1;
    state.SetLabel(std::string(Noise::simdEnabled ? "avx2" : "scalar") +
                   (TerrainFace::parallelBuild ? ", parallel faces" : ", one thread"));
    Planet& planet = engine::GameObject::Create("planet").AddComponent<Planet>();
    planet.shapeSettings = Reference();
    planet.colourSettings = std::make_shared<ColourSettings>();
    planet.resolution = 256;
    for (auto _ : state) planet.GeneratePlanet();
    TerrainFace::parallelBuild = true;
}
BENCHMARK(GeneratePlanet256)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("hardware threads", std::to_string(std::thread::hardware_concurrency()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
