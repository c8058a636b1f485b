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

constexpr std::size_t kPoints = 4096;

// Points on the unit sphere scaled as the octaves of a layer scale them.
const std::vector<Vector3>& Points() {
    static const std::vector<Vector3> points = [] {
        std::mt19937 random(7);
        std::normal_distribution<float> normal;
        std::uniform_real_distribution<float> scale(0.8f, 20.0f);
        std::vector<Vector3> p;
        for (std::size_t i = 0; i < kPoints; ++i) p.push_back(glm::normalize(Vector3(normal(random), normal(random), normal(random))) * scale(random));
        return p;
    }();
    return points;
}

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
void SetPath(benchmark::State& state) {
    Noise::simdEnabled = state.range(0) == 1;
    if (Noise::simdEnabled && !Noise::Avx2Supported()) state.SkipWithError("no AVX2 on this processor");
    state.SetLabel(Noise::simdEnabled ? "avx2" : "scalar");
}

void NoiseEvaluate(benchmark::State& state) {
    SetPath(state);
    const Noise noise;
    std::vector<float> values(kPoints);
    for (auto _ : state) {
        noise.Evaluate(Points().data(), 1.0f, Vector3(0.0f), values.data(), kPoints);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(NoiseEvaluate)->Arg(0)->Arg(1);

void LibnoisePerlinOneOctave(benchmark::State& state) {
    noise::module::Perlin perlin;
    perlin.SetOctaveCount(1);
    double sum = 0;
    for (auto _ : state) {
        for (const Vector3& p : Points()) sum += perlin.GetValue(p.x, p.y, p.z);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(LibnoisePerlinOneOctave);

template <class Filter, class Settings>
void FilterOctave(benchmark::State& state) {
    SetPath(state);
    const Filter filter(std::make_shared<Settings>());  // the defaults: one octave
    std::vector<float> values(kPoints);
    for (auto _ : state) {
        filter.Evaluate(Points().data(), values.data(), kPoints);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(FilterOctave<SimpleNoiseFilter, NoiseSettings::SimpleNoiseSettings>)->Arg(0)->Arg(1);
BENCHMARK(FilterOctave<RidgidNoiseFilter, NoiseSettings::RidgidNoiseSettings>)->Arg(0)->Arg(1);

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
