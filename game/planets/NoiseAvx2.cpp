// The AVX2 path of Noise's batched evaluation, four points at a time.
#include "game/planets/Noise.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <algorithm>

#include "game/planets/NoiseVectorTables.h"

namespace starhop {

using namespace noise_tables;

namespace {

// The low 32 bits of each 64-bit lane: turns a double comparison mask into an int mask.
__attribute__((target("avx2"))) inline __m128i Narrow(__m256d mask) {
    const __m256 bits = _mm256_castpd_ps(mask);
    const __m128 lo = _mm256_castps256_ps128(bits);
    const __m128 hi = _mm256_extractf128_ps(bits, 1);
    return _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)));
}

__attribute__((target("avx2"))) inline __m128i FastFloor4(__m256d x) {
    const __m128i truncated = _mm256_cvttpd_epi32(x);
    const __m256d negative = _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ);
    return _mm_add_epi32(truncated, Narrow(negative));
}

// The doubles of a gradient entry (see gradient_): x is the top 16 bits as
// they stand, y and z are shifted up to them, and the bits below are cleared.
__attribute__((target("avx2"))) inline void Gradients(__m256i packed, __m256d& gx, __m256d& gy, __m256d& gz) {
    const __m256d top = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0xffff000000000000ull)));
    gx = _mm256_and_pd(_mm256_castsi256_pd(packed), top);
    gy = _mm256_and_pd(_mm256_castsi256_pd(_mm256_slli_epi64(packed, 16)), top);
    gz = _mm256_castsi256_pd(_mm256_slli_epi64(packed, 32));
}

// table.value[bits] in four lanes: one permute instead of a load per lane.
__attribute__((target("avx2"))) inline __m128i Lookup(const SimplexTable& table, __m128i bits) {
    const __m256i entries = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.value));
    return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(entries, _mm256_castsi128_si256(bits)));
}

// The scale and offset of a batch, laid out as four packed points are.
struct PackedTransform {
    __m128 scale, offsetA, offsetB, offsetC;
};

// Four points stored x y z x | y z x y | z x y z, each scaled and offset in
// single precision as p * scale + offset is, then as x, y and z lanes of doubles.
__attribute__((target("avx2"))) inline void LoadPoints(const engine::Vector3* points, const PackedTransform& f,
                                                       __m256d& x, __m256d& y, __m256d& z) {
    static_assert(sizeof(engine::Vector3) == 3 * sizeof(float));
    const float* p = &points[0].x;
    const __m256d a = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p), f.scale), f.offsetA));
    const __m256d b = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p + 4), f.scale), f.offsetB));
    const __m256d c = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p + 8), f.scale), f.offsetC));
    x = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b0100), c, 0b0010), 0b01101100);
    y = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b1001), c, 0b0100), 0b10110001);
    z = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b0010), c, 0b1001), 0b11000110);
}

// A double lane holding the whole number n as its bit pattern, for masking.
__attribute__((target("avx2"))) inline __m256d Bit(long long n) {
    return _mm256_castsi256_pd(_mm256_set1_epi64x(n));
}

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's order.
__attribute__((target("avx2"))) inline __m256d Corner(__m256d x, __m256d y, __m256d z, __m256i gradient) {
    __m256d gx, gy, gz;
    Gradients(gradient, gx, gy, gz);
    const __m256d t = _mm256_sub_pd(
        _mm256_sub_pd(_mm256_sub_pd(_mm256_set1_pd(0.6), _mm256_mul_pd(x, x)), _mm256_mul_pd(y, y)),
        _mm256_mul_pd(z, z));
    const __m256d dot =
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(gx, x), _mm256_mul_pd(gy, y)), _mm256_mul_pd(gz, z));
    const __m256d tt = _mm256_mul_pd(t, t);
    const __m256d n = _mm256_mul_pd(_mm256_mul_pd(tt, tt), dot);
    return _mm256_and_pd(_mm256_cmp_pd(t, _mm256_setzero_pd(), _CMP_GT_OQ), n);
}

__attribute__((target("avx2"))) inline void Store(unsigned* to, __m128i v) {
    _mm_store_si128(reinterpret_cast<__m128i*>(to), v);
}

// The gradient entries of one corner of four points: H[corner[m] + Q[pair[m]]].
// Plain loads, not gathers: gathers were much slower on the processors measured.
__attribute__((target("avx2"))) inline __m256i FetchGradients(const std::uint64_t* H, const std::uint8_t* Q,
                                                             const unsigned* corner, const unsigned* pair) {
    return _mm256_setr_epi64x(static_cast<long long>(H[corner[0] + Q[pair[0]]]),
                              static_cast<long long>(H[corner[1] + Q[pair[1]]]),
                              static_cast<long long>(H[corner[2] + Q[pair[2]]]),
                              static_cast<long long>(H[corner[3] + Q[pair[3]]]));
}

}  // namespace

// Two passes over up to 64 points, four at a time. The cell pass finds each
// point's cell, offsets and simplex, and the table indices of its corners;
// the corner pass fetches the gradients and sums the corners. Apart, each
// pass is a run of independent steps that the processor overlaps; in one
// loop every point would wait on its own chain of look-ups.
__attribute__((target("avx2"))) void Noise::EvaluateAvx2(const engine::Vector3* points, float scale,
                                                         engine::Vector3 offset, float* values,
                                                         std::size_t count) const {
    const PackedTransform transform{_mm_set1_ps(scale), _mm_setr_ps(offset.x, offset.y, offset.z, offset.x),
                                    _mm_setr_ps(offset.y, offset.z, offset.x, offset.y),
                                    _mm_setr_ps(offset.z, offset.x, offset.y, offset.z)};
    constexpr std::size_t kChunk = 64;
    alignas(32) double X0[kChunk], Y0[kChunk], Z0[kChunk];
    // The table indices of corners 0, 1 and 2 (see FetchGradients). Corner 3
    // lies at (1, 1, 1) from corner 0, so its indices are corner 0's plus 1
    // and plus 257 + 1: the corner pass adds those to the table addresses.
    alignas(16) unsigned corner[3][kChunk], pair[3][kChunk];
    const std::uint8_t* Q = pair_.data();
    const std::uint64_t* H = gradient_.data();

    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t n = std::min(kChunk, count - start);

        for (std::size_t g = 0; g < n; g += 4) {
            __m256d x, y, z;
            LoadPoints(points + start + g, transform, x, y, z);

            const __m256d s = _mm256_mul_pd(_mm256_add_pd(_mm256_add_pd(x, y), z), _mm256_set1_pd(F3));
            const __m128i i = FastFloor4(_mm256_add_pd(x, s));
            const __m128i j = FastFloor4(_mm256_add_pd(y, s));
            const __m128i k = FastFloor4(_mm256_add_pd(z, s));
            const __m256d t =
                _mm256_mul_pd(_mm256_cvtepi32_pd(_mm_add_epi32(_mm_add_epi32(i, j), k)), _mm256_set1_pd(G3));
            const __m256d x0 = _mm256_sub_pd(x, _mm256_sub_pd(_mm256_cvtepi32_pd(i), t));
            const __m256d y0 = _mm256_sub_pd(y, _mm256_sub_pd(_mm256_cvtepi32_pd(j), t));
            const __m256d z0 = _mm256_sub_pd(z, _mm256_sub_pd(_mm256_cvtepi32_pd(k), t));
            _mm256_store_pd(X0 + g, x0);
            _mm256_store_pd(Y0 + g, y0);
            _mm256_store_pd(Z0 + g, z0);

            // The simplex of each point as bits: x0 >= y0 (1), y0 >= z0 (2), x0 >= z0 (4).
            const __m128i bits = Narrow(_mm256_or_pd(
                _mm256_or_pd(_mm256_and_pd(_mm256_cmp_pd(x0, y0, _CMP_GE_OQ), Bit(1)),
                             _mm256_and_pd(_mm256_cmp_pd(y0, z0, _CMP_GE_OQ), Bit(2))),
                _mm256_and_pd(_mm256_cmp_pd(x0, z0, _CMP_GE_OQ), Bit(4))));
            const __m128i byte = _mm_set1_epi32(255);
            const __m128i ii = _mm_and_si128(i, byte), jj = _mm_and_si128(j, byte), kk = _mm_and_si128(k, byte);
            const __m128i q = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(jj, 8), jj), kk);  // jj * 257 + kk
            Store(corner[0] + g, ii);
            Store(pair[0] + g, q);
            Store(corner[1] + g, _mm_add_epi32(ii, Lookup(kCorner1, bits)));
            Store(pair[1] + g, _mm_add_epi32(q, Lookup(kPair1, bits)));
            Store(corner[2] + g, _mm_add_epi32(ii, Lookup(kCorner2, bits)));
            Store(pair[2] + g, _mm_add_epi32(q, Lookup(kPair2, bits)));
        }

        for (std::size_t g = 0; g < n; g += 4) {
            const __m256d x0 = _mm256_load_pd(X0 + g), y0 = _mm256_load_pd(Y0 + g), z0 = _mm256_load_pd(Z0 + g);
            // The simplex table as masks: xy = x0 >= y0, yz = y0 >= z0, xz = x0 >= z0.
            const __m256d xy = _mm256_cmp_pd(x0, y0, _CMP_GE_OQ);
            const __m256d yz = _mm256_cmp_pd(y0, z0, _CMP_GE_OQ);
            const __m256d xz = _mm256_cmp_pd(x0, z0, _CMP_GE_OQ);
            const __m256d one = _mm256_set1_pd(1.0);
            const __m256d i1 = _mm256_and_pd(_mm256_and_pd(xy, _mm256_or_pd(yz, xz)), one);
            const __m256d j1 = _mm256_and_pd(_mm256_andnot_pd(xy, yz), one);
            const __m256d k1 = _mm256_andnot_pd(_mm256_or_pd(yz, _mm256_and_pd(xy, xz)), one);
            const __m256d i2 = _mm256_and_pd(_mm256_or_pd(xy, _mm256_and_pd(yz, xz)), one);
            const __m256d j2 = _mm256_andnot_pd(_mm256_andnot_pd(yz, xy), one);
            const __m256d k2 = _mm256_andnot_pd(_mm256_and_pd(yz, _mm256_or_pd(xy, xz)), one);

            const __m256d g3 = _mm256_set1_pd(G3), f3 = _mm256_set1_pd(F3), half = _mm256_set1_pd(0.5);
            const __m256d n0 = Corner(x0, y0, z0, FetchGradients(H, Q, corner[0] + g, pair[0] + g));
            const __m256d n1 = Corner(_mm256_add_pd(_mm256_sub_pd(x0, i1), g3), _mm256_add_pd(_mm256_sub_pd(y0, j1), g3),
                                      _mm256_add_pd(_mm256_sub_pd(z0, k1), g3),
                                      FetchGradients(H, Q, corner[1] + g, pair[1] + g));
            const __m256d n2 = Corner(_mm256_add_pd(_mm256_sub_pd(x0, i2), f3), _mm256_add_pd(_mm256_sub_pd(y0, j2), f3),
                                      _mm256_add_pd(_mm256_sub_pd(z0, k2), f3),
                                      FetchGradients(H, Q, corner[2] + g, pair[2] + g));
            const __m256d n3 = Corner(_mm256_sub_pd(x0, half), _mm256_sub_pd(y0, half), _mm256_sub_pd(z0, half),
                                      FetchGradients(H + 1, Q + kPairStride + 1, corner[0] + g, pair[0] + g));
            const __m256d sum = _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(n0, n1), n2), n3);
            _mm_storeu_ps(values + start + g, _mm_mul_ps(_mm256_cvtpd_ps(sum), _mm_set1_ps(32.0f)));
        }
    }
}

}  // namespace starhop

#endif
