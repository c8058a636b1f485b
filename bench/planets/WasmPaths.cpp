// The browser build's noise paths side by side, run in node: the WebAssembly
// SIMD path against the scalar one, first for the same bits (on the tests'
// points, which reach every corner of the algorithm, and on six planet faces
// with their normals), then for speed on distinct points and on a face at 256, the two
// paths alternating over seven rounds. It exits 1 on any difference.
// Built from the browser build's libraries (scripts/build-web.sh):
//
//   em++ -std=c++20 -O3 -msimd128 -ffp-contract=off -fexceptions -DGLM_FORCE_XYZW_ONLY -I. \
//       -isystem build-web/header-only bench/planets/WasmPaths.cpp build-web/game/libstarhop_planets.a \
//       build-web/engine/libstarhop_engine.a -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sENVIRONMENT=node \
//       -o build-web/wasm-paths.js
//   node --no-experimental-fetch build-web/wasm-paths.js assets/planets/reference.json
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "game/planets/Noise.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "tests/game/planets/NoiseProbePoints.h"
#include "tests/support/Bits.h"

using namespace starhop;
using engine::Vector3;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: wasm-paths SETTINGS.json\n");
        return 2;
    }
    if (!Noise::Runs(Noise::VectorPath::WasmSimd)) {
        std::printf("built without WebAssembly SIMD (-msimd128): nothing to compare\n");
        return 2;
    }
    const std::vector<Vector3> points = NoiseProbePoints();
    long mismatches = 0;
    for (int seed : {0, 258, -77}) {
        const Noise noise(seed);
        const std::size_t count = points.size() - 3;
        std::vector<float> values(count);
        const float scale = seed == 0 ? 1.0f : 2.3f;
        const Vector3 offset = seed == 0 ? Vector3(0.0f) : Vector3(0.3f, -1.2f, 2.1f);
        Noise::vectorPath = Noise::VectorPath::WasmSimd;
        noise.Evaluate(points.data(), scale, offset, values.data(), count);
        for (std::size_t k = 0; k < count; ++k)
            if (Bits(values[k]) != Bits(noise.Evaluate(points[k] * scale + offset))) ++mismatches;
    }
    std::printf("noise points compared: %zu x 3 seeds, mismatches %ld\n", points.size() - 3, mismatches);
    std::string error;
    auto settings = PlanetSettingsFile::LoadShapeSettings(argv[1], error);
    if (!settings) {
        std::printf("%s\n", error.c_str());
        return 2;
    }
    auto generator = std::make_shared<ShapeGenerator>(settings);
    long faceMismatches = 0;
    for (const Vector3& up : TerrainFace::faceDirections) {
        auto a = std::make_shared<engine::Mesh>(), b = std::make_shared<engine::Mesh>();
        Noise::vectorPath = Noise::VectorPath::Scalar;
        TerrainFace(generator, a, 101, up).ConstructMesh();
        Noise::vectorPath = Noise::VectorPath::WasmSimd;
        TerrainFace(generator, b, 101, up).ConstructMesh();
        for (std::size_t k = 0; k < a->vertices().size(); ++k)
            if (Bits(a->vertices()[k]) != Bits(b->vertices()[k]) || Bits(a->normals()[k]) != Bits(b->normals()[k]))
                ++faceMismatches;
    }
    std::printf("six faces at 101: vertex or normal mismatches %ld\n", faceMismatches);
    // Timings: distinct points, 4,096 an evaluation, rounds alternating.
    std::mt19937 random(20240611);
    std::vector<Vector3> stream;
    std::normal_distribution<float> normal;
    std::uniform_real_distribution<float> sc(0.8f, 20.0f);
    for (std::size_t i = 0; i < (1u << 20); ++i) {
        Vector3 v(normal(random), normal(random), normal(random));
        stream.push_back(v / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * sc(random));
    }
    const Noise noise;
    std::vector<float> values(4096);
    using Clock = std::chrono::steady_clock;
    for (int round = 0; round < 7; ++round) {
        double ns[2];
        for (int p = 0; p < 2; ++p) {
            Noise::vectorPath = p ? Noise::VectorPath::WasmSimd : Noise::VectorPath::Scalar;
            const auto start = Clock::now();
            for (std::size_t off = 0; off < stream.size(); off += 4096)
                noise.Evaluate(stream.data() + off, 1.0f, Vector3(0.0f), values.data(), 4096);
            ns[p] = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / stream.size();
        }
        double face[2];
        for (int p = 0; p < 2; ++p) {
            Noise::vectorPath = p ? Noise::VectorPath::WasmSimd : Noise::VectorPath::Scalar;
            auto mesh = std::make_shared<engine::Mesh>();
            TerrainFace f(generator, mesh, 256, {0, 1, 0});
            f.ConstructMesh();
            const auto start = Clock::now();
            f.ConstructMesh();
            face[p] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::printf(
            "round %d: noise scalar %.2f ns, simd %.2f ns, ratio %.2f; face 256 scalar %.1f ms, simd %.1f ms, ratio "
            "%.2f\n",
            round, ns[0], ns[1], ns[0] / ns[1], face[0], face[1], face[0] / face[1]);
    }
    return mismatches || faceMismatches;
}
