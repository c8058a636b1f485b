#pragma once
// Three-dimensional simplex noise over Ken Perlin's reference permutation.
// Every evaluation is done in double precision and gives the same bits on
// every path: the scalar `Evaluate(point)` is the reference, and the batched
// `Evaluate(points, scale, offset, values, count)` runs several points at a
// time on the widest vector path the processor has: sixteen with AVX-512 and
// its byte permutes (VBMI), which hold the tables in registers, eight with
// AVX-512 alone, four with AVX2, two with WebAssembly SIMD in the browser build.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace starhop {

class Noise {
public:
    static constexpr int RandomSize = 256;

    static constexpr double Sqrt3 = 1.7320508075688772;
    static constexpr double Sqrt5 = 2.23606797749979;
    static constexpr double F2 = 0.3660254037844386;
    static constexpr double G2 = 0.21132486540518713;
    static constexpr double G22 = -0.5773502691896257;
    static constexpr double F3 = 0.3333333333333333;
    static constexpr double G3 = 0.16666666666666666;
    static constexpr double F4 = 0.30901699437494745;
    static constexpr double G4 = 0.1381966011250105;
    static constexpr double G42 = 0.276393202250021;
    static constexpr double G43 = 0.4145898033750315;
    static constexpr double G44 = -0.447213595499958;

    // The directions to the midpoints of the twelve edges of a cube.
    static constexpr int Grad3[12][3] = {
        {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
        {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
        {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
    };

    // The reference permutation of 0..255.
    static const std::array<int, 256> Source;

    Noise() : Noise(0) {}
    explicit Noise(int seed);

    // The reference path: one point, plain scalar doubles.
    float Evaluate(engine::Vector3 point) const;

    // values[k] = Evaluate(points[k] * scale + offset) bit for bit, for
    // k < count: the samples of one octave of a noise filter.
    void Evaluate(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                  std::size_t count) const;

    enum class VectorPath { Scalar, Avx2, Avx512, Avx512Vbmi, WasmSimd };
    // Whether this processor (or, in the browser, this build) runs a path.
    static bool Runs(VectorPath path);
    // The widest path it runs.
    static VectorPath WidestPath();
    // Process-wide: the path batched evaluations take. Tests and benchmarks
    // pick a narrower one to compare; set it only while no planet is being
    // built. A path the processor cannot run falls back to the scalar one.
    inline static VectorPath vectorPath = WidestPath();

private:
    friend class NoiseTestPeer;

    void Randomize(int seed);
    static int FastFloor(double x);
    static double Dot(const int (&g)[3], double x, double y, double z);
    static std::vector<std::uint8_t>& UnpackLittleUint32(int value, std::vector<std::uint8_t>& buffer);

    // The vector paths, each for a count that is a multiple of its width.
    void EvaluateAvx2(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                      std::size_t count) const;
    void EvaluateAvx512(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                        std::size_t count) const;
    void EvaluateAvx512Vbmi(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                            std::size_t count) const;
    void EvaluateWasmSimd(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                          std::size_t count) const;
    // Derives the vector paths' tables from _random, where one can run.
    void BuildVectorTables();

    // The permutation twice in a row, so that no index needs wrapping.
    std::array<int, 512> _random{};
    // For the vector paths (empty where none can run):
    // the gradient Grad3[P[n] mod 12] of each table entry as the top 16 bits
    // of its three components in double precision (x in bits 48..63, y in
    // 32..47, z in 16..31), so that a mask and a shift give the very doubles
    // the dot product multiplies by;
    std::vector<std::uint64_t> gradient_;
    // P[j + P[k]] at j * 257 + k, for j and k in 0..256: the two inner
    // look-ups of a corner folded into one;
    std::vector<std::uint8_t> pair_;
    // and P[n] for n in 0..255, then P[n] mod 12: the byte tables that the
    // VBMI path holds in registers.
    std::vector<std::uint8_t> permutationBytes_;
};

}  // namespace starhop
