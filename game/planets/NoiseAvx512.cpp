// The AVX-512 path of Noise's batched evaluation, eight points at a time:
// the AVX2 path's two passes and its operations in the same order, on lanes
// twice as wide, with comparisons kept as mask registers.
#include "game/planets/Noise.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <algorithm>

#include "game/planets/NoiseVectorTables.h"

#define STARHOP_AVX512 __attribute__((target("avx512f,avx512vl")))

// GCC 12 takes the placeholders of its own AVX-512 headers (_mm512_undefined_pd)
// for uninitialised reads.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace starhop {

using namespace noise_tables;

namespace {

STARHOP_AVX512 inline __m256i FastFloor8(__m512d x) {
    // Truncation gives INT_MIN outside the int range and for NaN, as the scalar path's does.
    const __m256i truncated = _mm512_cvttpd_epi32(x);
    const __mmask8 negative = _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_LT_OQ);
    return _mm256_mask_sub_epi32(truncated, negative, truncated, _mm256_set1_epi32(1));
}

// The doubles of a gradient entry (see Noise::gradient_), as in the AVX2 path.
STARHOP_AVX512 inline void Gradients(__m512i packed, __m512d& gx, __m512d& gy, __m512d& gz) {
    const __m512i top = _mm512_set1_epi64(static_cast<long long>(0xffff000000000000ull));
    gx = _mm512_castsi512_pd(_mm512_and_si512(packed, top));
    gy = _mm512_castsi512_pd(_mm512_and_si512(_mm512_slli_epi64(packed, 16), top));
    gz = _mm512_castsi512_pd(_mm512_slli_epi64(packed, 32));
}

// table.value[bits] in eight lanes.
STARHOP_AVX512 inline __m256i Lookup(const SimplexTable& table, __m256i bits) {
    return _mm256_permutevar8x32_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(table.value)), bits);
}

// The scale and offset of a batch, laid out as eight packed points are:
// sixteen floats x y z x y z .. x, then eight y z x .. z.
struct PackedTransform {
    __m512 scaleA, offsetA;
    __m256 scaleB, offsetB;
};

// Eight points, each scaled and offset in single precision as
// p * scale + offset is, then as x, y and z lanes of doubles.
STARHOP_AVX512 inline void LoadPoints(const engine::Vector3* points, const PackedTransform& f, __m512d& x,
                                      __m512d& y, __m512d& z) {
    static_assert(sizeof(engine::Vector3) == 3 * sizeof(float));
    const float* p = &points[0].x;
    const __m512 a = _mm512_add_ps(_mm512_mul_ps(_mm512_loadu_ps(p), f.scaleA), f.offsetA);
    const __m512 b = _mm512_castps256_ps512(_mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(p + 16), f.scaleB), f.offsetB));
    // Indices 16 and up pick from b.
    const __m512i xs = _mm512_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m512i ys = _mm512_setr_epi32(1, 4, 7, 10, 13, 16, 19, 22, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m512i zs = _mm512_setr_epi32(2, 5, 8, 11, 14, 17, 20, 23, 0, 0, 0, 0, 0, 0, 0, 0);
    x = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutex2var_ps(a, xs, b)));
    y = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutex2var_ps(a, ys, b)));
    z = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutex2var_ps(a, zs, b)));
}

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's order.
STARHOP_AVX512 inline __m512d Corner(__m512d x, __m512d y, __m512d z, __m512i gradient) {
    __m512d gx, gy, gz;
    Gradients(gradient, gx, gy, gz);
    const __m512d t = _mm512_sub_pd(
        _mm512_sub_pd(_mm512_sub_pd(_mm512_set1_pd(0.6), _mm512_mul_pd(x, x)), _mm512_mul_pd(y, y)),
        _mm512_mul_pd(z, z));
    const __m512d dot =
        _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(gx, x), _mm512_mul_pd(gy, y)), _mm512_mul_pd(gz, z));
    const __m512d tt = _mm512_mul_pd(t, t);
    const __m512d n = _mm512_mul_pd(_mm512_mul_pd(tt, tt), dot);
    return _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(t, _mm512_setzero_pd(), _CMP_GT_OQ), n);
}

STARHOP_AVX512 inline void Store(unsigned* to, __m256i v) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(to), v);
}

// The gradient entries of one corner of eight points: H[corner[m] + Q[pair[m]]], by plain loads.
STARHOP_AVX512 inline __m512i FetchGradients(const std::uint64_t* H, const std::uint8_t* Q, const unsigned* corner,
                                             const unsigned* pair) {
    auto entry = [&](int m) { return static_cast<long long>(H[corner[m] + Q[pair[m]]]); };
    return _mm512_set_epi64(entry(7), entry(6), entry(5), entry(4), entry(3), entry(2), entry(1), entry(0));
}

// A corner's offset from corner 0 along one axis: 1 where the mask is set, else +0.
STARHOP_AVX512 inline __m512d Offset(__mmask8 mask) {
    return _mm512_maskz_mov_pd(mask, _mm512_set1_pd(1.0));
}

}  // namespace

STARHOP_AVX512 void Noise::EvaluateAvx512(const engine::Vector3* points, float scale, engine::Vector3 offset,
                                          float* values, std::size_t count) const {
    const float o[3] = {offset.x, offset.y, offset.z};
    alignas(64) float offsetA[16], offsetB[8];
    for (int l = 0; l < 16; ++l) offsetA[l] = o[l % 3];
    for (int l = 0; l < 8; ++l) offsetB[l] = o[(16 + l) % 3];
    const PackedTransform transform{_mm512_set1_ps(scale), _mm512_load_ps(offsetA), _mm256_set1_ps(scale),
                                    _mm256_load_ps(offsetB)};
    constexpr std::size_t kChunk = 64;
    alignas(64) double X0[kChunk], Y0[kChunk], Z0[kChunk];
    // The table indices of corners 0, 1 and 2; corner 3's are corner 0's
    // plus 1 and plus 257 + 1 (see EvaluateAvx2).
    alignas(32) unsigned corner[3][kChunk], pair[3][kChunk];
    const std::uint8_t* Q = pair_.data();
    const std::uint64_t* H = gradient_.data();

    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t n = std::min(kChunk, count - start);

        for (std::size_t g = 0; g < n; g += 8) {
            __m512d x, y, z;
            LoadPoints(points + start + g, transform, x, y, z);

            const __m512d s = _mm512_mul_pd(_mm512_add_pd(_mm512_add_pd(x, y), z), _mm512_set1_pd(F3));
            const __m256i i = FastFloor8(_mm512_add_pd(x, s));
            const __m256i j = FastFloor8(_mm512_add_pd(y, s));
            const __m256i k = FastFloor8(_mm512_add_pd(z, s));
            const __m512d t =
                _mm512_mul_pd(_mm512_cvtepi32_pd(_mm256_add_epi32(_mm256_add_epi32(i, j), k)), _mm512_set1_pd(G3));
            const __m512d x0 = _mm512_sub_pd(x, _mm512_sub_pd(_mm512_cvtepi32_pd(i), t));
            const __m512d y0 = _mm512_sub_pd(y, _mm512_sub_pd(_mm512_cvtepi32_pd(j), t));
            const __m512d z0 = _mm512_sub_pd(z, _mm512_sub_pd(_mm512_cvtepi32_pd(k), t));
            _mm512_store_pd(X0 + g, x0);
            _mm512_store_pd(Y0 + g, y0);
            _mm512_store_pd(Z0 + g, z0);

            // The simplex of each point as bits: x0 >= y0 (1), y0 >= z0 (2), x0 >= z0 (4).
            const __m256i bits = _mm256_or_si256(
                _mm256_or_si256(_mm256_maskz_mov_epi32(_mm512_cmp_pd_mask(x0, y0, _CMP_GE_OQ), _mm256_set1_epi32(1)),
                                _mm256_maskz_mov_epi32(_mm512_cmp_pd_mask(y0, z0, _CMP_GE_OQ), _mm256_set1_epi32(2))),
                _mm256_maskz_mov_epi32(_mm512_cmp_pd_mask(x0, z0, _CMP_GE_OQ), _mm256_set1_epi32(4)));
            const __m256i byte = _mm256_set1_epi32(255);
            const __m256i ii = _mm256_and_si256(i, byte), jj = _mm256_and_si256(j, byte),
                          kk = _mm256_and_si256(k, byte);
            const __m256i q = _mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(jj, 8), jj), kk);  // jj * 257 + kk
            Store(corner[0] + g, ii);
            Store(pair[0] + g, q);
            Store(corner[1] + g, _mm256_add_epi32(ii, Lookup(kCorner1, bits)));
            Store(pair[1] + g, _mm256_add_epi32(q, Lookup(kPair1, bits)));
            Store(corner[2] + g, _mm256_add_epi32(ii, Lookup(kCorner2, bits)));
            Store(pair[2] + g, _mm256_add_epi32(q, Lookup(kPair2, bits)));
        }

        for (std::size_t g = 0; g < n; g += 8) {
            const __m512d x0 = _mm512_load_pd(X0 + g), y0 = _mm512_load_pd(Y0 + g), z0 = _mm512_load_pd(Z0 + g);
            // The simplex table as masks, by the AVX2 path's rules.
            const __mmask8 xy = _mm512_cmp_pd_mask(x0, y0, _CMP_GE_OQ);
            const __mmask8 yz = _mm512_cmp_pd_mask(y0, z0, _CMP_GE_OQ);
            const __mmask8 xz = _mm512_cmp_pd_mask(x0, z0, _CMP_GE_OQ);
            const __m512d i1 = Offset(xy & (yz | xz));
            const __m512d j1 = Offset(~xy & yz);
            const __m512d k1 = Offset(~(yz | (xy & xz)));
            const __m512d i2 = Offset(xy | (yz & xz));
            const __m512d j2 = Offset(~(xy & ~yz));
            const __m512d k2 = Offset(~(yz & (xy | xz)));

            const __m512d g3 = _mm512_set1_pd(G3), f3 = _mm512_set1_pd(F3), half = _mm512_set1_pd(0.5);
            const __m512d n0 = Corner(x0, y0, z0, FetchGradients(H, Q, corner[0] + g, pair[0] + g));
            const __m512d n1 = Corner(_mm512_add_pd(_mm512_sub_pd(x0, i1), g3), _mm512_add_pd(_mm512_sub_pd(y0, j1), g3),
                                      _mm512_add_pd(_mm512_sub_pd(z0, k1), g3),
                                      FetchGradients(H, Q, corner[1] + g, pair[1] + g));
            const __m512d n2 = Corner(_mm512_add_pd(_mm512_sub_pd(x0, i2), f3), _mm512_add_pd(_mm512_sub_pd(y0, j2), f3),
                                      _mm512_add_pd(_mm512_sub_pd(z0, k2), f3),
                                      FetchGradients(H, Q, corner[2] + g, pair[2] + g));
            const __m512d n3 = Corner(_mm512_sub_pd(x0, half), _mm512_sub_pd(y0, half), _mm512_sub_pd(z0, half),
                                      FetchGradients(H + 1, Q + kPairStride + 1, corner[0] + g, pair[0] + g));
            const __m512d sum = _mm512_add_pd(_mm512_add_pd(_mm512_add_pd(n0, n1), n2), n3);
            _mm256_storeu_ps(values + start + g, _mm256_mul_ps(_mm512_cvtpd_ps(sum), _mm256_set1_ps(32.0f)));
        }
    }
}

}  // namespace starhop

#endif
