// The WebAssembly SIMD path of Noise's batched evaluation, two points at a
// time in the browser build: the AVX2 path's two passes and its operations
// in the same order, on pairs of doubles.
#include "game/planets/Noise.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>

#include <algorithm>
#include <climits>

#include "game/planets/NoiseVectorTables.h"

namespace starhop {

using namespace noise_tables;

namespace {

// The 32-bit halves of two 64-bit lanes of a comparison mask, in lanes 0 and 1.
inline v128_t Narrow(v128_t mask) {
    return wasm_i32x4_shuffle(mask, mask, 0, 2, 0, 2);
}

// Truncation as the scalar path's: INT_MIN outside the int range and for NaN
// (WebAssembly's own conversion saturates instead), then one less below 0.
inline v128_t FastFloor2(v128_t x) {
    const v128_t inRange = wasm_v128_and(wasm_f64x2_gt(x, wasm_f64x2_splat(-2147483649.0)),
                                         wasm_f64x2_lt(x, wasm_f64x2_splat(2147483648.0)));
    const v128_t truncated =
        wasm_v128_bitselect(wasm_i32x4_trunc_sat_f64x2_zero(x), wasm_i32x4_splat(INT_MIN), Narrow(inRange));
    return wasm_i32x4_add(truncated, Narrow(wasm_f64x2_lt(x, wasm_f64x2_splat(0.0))));
}

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's
// order, the gradient unpacked from its entry (see Noise::gradient_).
inline v128_t Corner(v128_t x, v128_t y, v128_t z, v128_t packed) {
    const v128_t top = wasm_i64x2_splat(static_cast<long long>(0xffff000000000000ull));
    const v128_t gx = wasm_v128_and(packed, top);
    const v128_t gy = wasm_v128_and(wasm_i64x2_shl(packed, 16), top);
    const v128_t gz = wasm_i64x2_shl(packed, 32);
    const v128_t t = wasm_f64x2_sub(
        wasm_f64x2_sub(wasm_f64x2_sub(wasm_f64x2_splat(0.6), wasm_f64x2_mul(x, x)), wasm_f64x2_mul(y, y)),
        wasm_f64x2_mul(z, z));
    const v128_t dot =
        wasm_f64x2_add(wasm_f64x2_add(wasm_f64x2_mul(gx, x), wasm_f64x2_mul(gy, y)), wasm_f64x2_mul(gz, z));
    const v128_t tt = wasm_f64x2_mul(t, t);
    const v128_t n = wasm_f64x2_mul(wasm_f64x2_mul(tt, tt), dot);
    return wasm_v128_and(wasm_f64x2_gt(t, wasm_f64x2_splat(0.0)), n);
}

// The gradient entries of one corner of two points: H[corner[m] + Q[pair[m]]].
inline v128_t FetchGradients(const std::uint64_t* H, const std::uint8_t* Q, const unsigned* corner,
                             const unsigned* pair) {
    return wasm_i64x2_make(static_cast<long long>(H[corner[0] + Q[pair[0]]]),
                           static_cast<long long>(H[corner[1] + Q[pair[1]]]));
}

}  // namespace

void Noise::EvaluateWasmSimd(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                             std::size_t count) const {
    constexpr std::size_t kChunk = 64;
    alignas(16) double X0[kChunk], Y0[kChunk], Z0[kChunk];
    // The table indices of corners 0, 1 and 2; corner 3's are corner 0's
    // plus 1 and plus 257 + 1 (see EvaluateAvx2).
    unsigned corner[3][kChunk], pair[3][kChunk];
    const std::uint8_t* Q = pair_.data();
    const std::uint64_t* H = gradient_.data();

    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t n = std::min(kChunk, count - start);

        for (std::size_t g = 0; g < n; g += 2) {
            // Scaled and offset in single precision, as p * scale + offset is.
            const engine::Vector3 a = points[start + g] * scale + offset;
            const engine::Vector3 b = points[start + g + 1] * scale + offset;
            const v128_t x = wasm_f64x2_make(a.x, b.x), y = wasm_f64x2_make(a.y, b.y), z = wasm_f64x2_make(a.z, b.z);

            const v128_t s = wasm_f64x2_mul(wasm_f64x2_add(wasm_f64x2_add(x, y), z), wasm_f64x2_splat(F3));
            const v128_t i = FastFloor2(wasm_f64x2_add(x, s));
            const v128_t j = FastFloor2(wasm_f64x2_add(y, s));
            const v128_t k = FastFloor2(wasm_f64x2_add(z, s));
            const v128_t t = wasm_f64x2_mul(wasm_f64x2_convert_low_i32x4(wasm_i32x4_add(wasm_i32x4_add(i, j), k)),
                                            wasm_f64x2_splat(G3));
            const v128_t x0 = wasm_f64x2_sub(x, wasm_f64x2_sub(wasm_f64x2_convert_low_i32x4(i), t));
            const v128_t y0 = wasm_f64x2_sub(y, wasm_f64x2_sub(wasm_f64x2_convert_low_i32x4(j), t));
            const v128_t z0 = wasm_f64x2_sub(z, wasm_f64x2_sub(wasm_f64x2_convert_low_i32x4(k), t));
            wasm_v128_store(X0 + g, x0);
            wasm_v128_store(Y0 + g, y0);
            wasm_v128_store(Z0 + g, z0);

            // The simplex of each point as bits: x0 >= y0 (1), y0 >= z0 (2), x0 >= z0 (4).
            const v128_t bits = Narrow(wasm_v128_or(
                wasm_v128_or(wasm_v128_and(wasm_f64x2_ge(x0, y0), wasm_i64x2_splat(1)),
                             wasm_v128_and(wasm_f64x2_ge(y0, z0), wasm_i64x2_splat(2))),
                wasm_v128_and(wasm_f64x2_ge(x0, z0), wasm_i64x2_splat(4))));
            const v128_t byte = wasm_i32x4_splat(255);
            const v128_t ii = wasm_v128_and(i, byte), jj = wasm_v128_and(j, byte), kk = wasm_v128_and(k, byte);
            const v128_t q = wasm_i32x4_add(wasm_i32x4_add(wasm_i32x4_shl(jj, 8), jj), kk);  // jj * 257 + kk
            const unsigned lane[2][3] = {
                {static_cast<unsigned>(wasm_i32x4_extract_lane(ii, 0)),
                 static_cast<unsigned>(wasm_i32x4_extract_lane(q, 0)),
                 static_cast<unsigned>(wasm_i32x4_extract_lane(bits, 0))},
                {static_cast<unsigned>(wasm_i32x4_extract_lane(ii, 1)),
                 static_cast<unsigned>(wasm_i32x4_extract_lane(q, 1)),
                 static_cast<unsigned>(wasm_i32x4_extract_lane(bits, 1))},
            };
            for (int m = 0; m < 2; ++m) {
                const auto [c, p, simplex] = lane[m];
                corner[0][g + m] = c;
                pair[0][g + m] = p;
                corner[1][g + m] = c + kCorner1.value[simplex];
                pair[1][g + m] = p + kPair1.value[simplex];
                corner[2][g + m] = c + kCorner2.value[simplex];
                pair[2][g + m] = p + kPair2.value[simplex];
            }
        }

        for (std::size_t g = 0; g < n; g += 2) {
            const v128_t x0 = wasm_v128_load(X0 + g), y0 = wasm_v128_load(Y0 + g), z0 = wasm_v128_load(Z0 + g);
            // The simplex table as masks, by the AVX2 path's rules (wasm's
            // andnot(a, b) is a & ~b, the other way round from x86's).
            const v128_t xy = wasm_f64x2_ge(x0, y0);
            const v128_t yz = wasm_f64x2_ge(y0, z0);
            const v128_t xz = wasm_f64x2_ge(x0, z0);
            const v128_t one = wasm_f64x2_splat(1.0);
            const v128_t i1 = wasm_v128_and(wasm_v128_and(xy, wasm_v128_or(yz, xz)), one);
            const v128_t j1 = wasm_v128_and(wasm_v128_andnot(yz, xy), one);
            const v128_t k1 = wasm_v128_andnot(one, wasm_v128_or(yz, wasm_v128_and(xy, xz)));
            const v128_t i2 = wasm_v128_and(wasm_v128_or(xy, wasm_v128_and(yz, xz)), one);
            const v128_t j2 = wasm_v128_andnot(one, wasm_v128_andnot(xy, yz));
            const v128_t k2 = wasm_v128_andnot(one, wasm_v128_and(yz, wasm_v128_or(xy, xz)));

            const v128_t g3 = wasm_f64x2_splat(G3), f3 = wasm_f64x2_splat(F3), half = wasm_f64x2_splat(0.5);
            const v128_t n0 = Corner(x0, y0, z0, FetchGradients(H, Q, corner[0] + g, pair[0] + g));
            const v128_t n1 = Corner(wasm_f64x2_add(wasm_f64x2_sub(x0, i1), g3), wasm_f64x2_add(wasm_f64x2_sub(y0, j1), g3),
                                     wasm_f64x2_add(wasm_f64x2_sub(z0, k1), g3),
                                     FetchGradients(H, Q, corner[1] + g, pair[1] + g));
            const v128_t n2 = Corner(wasm_f64x2_add(wasm_f64x2_sub(x0, i2), f3), wasm_f64x2_add(wasm_f64x2_sub(y0, j2), f3),
                                     wasm_f64x2_add(wasm_f64x2_sub(z0, k2), f3),
                                     FetchGradients(H, Q, corner[2] + g, pair[2] + g));
            const v128_t n3 = Corner(wasm_f64x2_sub(x0, half), wasm_f64x2_sub(y0, half), wasm_f64x2_sub(z0, half),
                                     FetchGradients(H + 1, Q + kPairStride + 1, corner[0] + g, pair[0] + g));
            const v128_t sum = wasm_f64x2_add(wasm_f64x2_add(wasm_f64x2_add(n0, n1), n2), n3);
            const v128_t scaled = wasm_f32x4_mul(wasm_f32x4_demote_f64x2_zero(sum), wasm_f32x4_splat(32.0f));
            values[start + g] = wasm_f32x4_extract_lane(scaled, 0);
            values[start + g + 1] = wasm_f32x4_extract_lane(scaled, 1);
        }
    }
}

}  // namespace starhop

#endif
