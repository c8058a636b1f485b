// The AVX-512 paths of Noise's batched evaluation. Both find the cells of
// eight points at a time by the AVX2 path's operations in the same order, on
// lanes twice as wide, with comparisons kept as mask registers. They differ in
// how they reach the permutation:
// - with AVX-512 alone, by plain loads from the folded tables, in the AVX2
//   path's two passes;
// - with the byte permutes of VBMI, from registers: the 256 bytes of the
//   permutation fill four, and two permutes and a blend look up 64 bytes at
//   once, the four corners of sixteen points.
#include "game/planets/Noise.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <algorithm>
#include <array>

#include "game/planets/NoiseVectorTables.h"

#define STARHOP_AVX512 __attribute__((target("avx512f,avx512vl")))
#define STARHOP_AVX512_VBMI __attribute__((target("avx512f,avx512vl,avx512bw,avx512vbmi")))

// GCC 12 takes the placeholders of its own AVX-512 headers (_mm512_undefined_pd)
// for uninitialised reads.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace starhop {

using namespace noise_tables;

namespace {

// ---- Finding the cells: both paths ----

STARHOP_AVX512 inline __m256i FastFloor8(__m512d x) {
    // Truncation gives INT_MIN outside the int range and for NaN, as the scalar path's does.
    const __m256i truncated = _mm512_cvttpd_epi32(x);
    const __mmask8 negative = _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_LT_OQ);
    return _mm256_mask_sub_epi32(truncated, negative, truncated, _mm256_set1_epi32(1));
}

// The scale and offset of a batch, laid out as eight packed points are:
// sixteen floats x y z x y z .. x, then eight y z x .. z.
struct PackedTransform {
    __m512 scaleA, offsetA;
    __m256 scaleB, offsetB;
};

STARHOP_AVX512 inline PackedTransform MakeTransform(float scale, engine::Vector3 offset) {
    const float o[3] = {offset.x, offset.y, offset.z};
    alignas(64) float offsetA[16], offsetB[8];
    for (int l = 0; l < 16; ++l) offsetA[l] = o[l % 3];
    for (int l = 0; l < 8; ++l) offsetB[l] = o[(16 + l) % 3];
    return {_mm512_set1_ps(scale), _mm512_load_ps(offsetA), _mm256_set1_ps(scale), _mm256_load_ps(offsetB)};
}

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

// Eight points in their cells: the offsets from each cell's first corner,
// that corner's coordinates, and the simplex as three comparisons.
struct Cell {
    __m512d x0, y0, z0;
    __m256i i, j, k;
    __mmask8 xy, yz, xz;  // x0 >= y0, y0 >= z0, x0 >= z0
};

STARHOP_AVX512 inline Cell FindCell(const engine::Vector3* points, const PackedTransform& f) {
    __m512d x, y, z;
    LoadPoints(points, f, x, y, z);
    Cell c;
    const __m512d s = _mm512_mul_pd(_mm512_add_pd(_mm512_add_pd(x, y), z), _mm512_set1_pd(Noise::F3));
    c.i = FastFloor8(_mm512_add_pd(x, s));
    c.j = FastFloor8(_mm512_add_pd(y, s));
    c.k = FastFloor8(_mm512_add_pd(z, s));
    const __m512d t = _mm512_mul_pd(_mm512_cvtepi32_pd(_mm256_add_epi32(_mm256_add_epi32(c.i, c.j), c.k)),
                                    _mm512_set1_pd(Noise::G3));
    c.x0 = _mm512_sub_pd(x, _mm512_sub_pd(_mm512_cvtepi32_pd(c.i), t));
    c.y0 = _mm512_sub_pd(y, _mm512_sub_pd(_mm512_cvtepi32_pd(c.j), t));
    c.z0 = _mm512_sub_pd(z, _mm512_sub_pd(_mm512_cvtepi32_pd(c.k), t));
    c.xy = _mm512_cmp_pd_mask(c.x0, c.y0, _CMP_GE_OQ);
    c.yz = _mm512_cmp_pd_mask(c.y0, c.z0, _CMP_GE_OQ);
    c.xz = _mm512_cmp_pd_mask(c.x0, c.z0, _CMP_GE_OQ);
    return c;
}

// The lanes where corners 1 and 2 lie one step from corner 0 along each
// axis, by the masks of the simplex table (see noise_tables::Offsets).
struct Steps {
    __mmask8 i1, j1, k1, i2, j2, k2;
};

STARHOP_AVX512 inline Steps SimplexSteps(__mmask8 xy, __mmask8 yz, __mmask8 xz) {
    auto mask = [](unsigned bits) { return static_cast<__mmask8>(bits); };
    return {mask(xy & (yz | xz)), mask(~xy & yz),      mask(~(yz | (xy & xz))),
            mask(xy | (yz & xz)), mask(~(xy & ~yz)), mask(~(yz & (xy | xz)))};
}

// v - 1 where the mask is set, else v (which v - 0 is, signed zeros included).
STARHOP_AVX512 inline __m512d StepBack(__m512d v, __mmask8 mask) {
    return _mm512_mask_sub_pd(v, mask, v, _mm512_set1_pd(1.0));
}

STARHOP_AVX512 inline void Store(unsigned* to, __m256i v) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(to), v);
}

// ---- The path by plain loads ----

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

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's order.
STARHOP_AVX512 inline __m512d Corner(__m512d x, __m512d y, __m512d z, __m512i packedGradient) {
    __m512d gx, gy, gz;
    Gradients(packedGradient, gx, gy, gz);
    const __m512d t = _mm512_sub_pd(
        _mm512_sub_pd(_mm512_sub_pd(_mm512_set1_pd(0.6), _mm512_mul_pd(x, x)), _mm512_mul_pd(y, y)),
        _mm512_mul_pd(z, z));
    const __m512d dot =
        _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(gx, x), _mm512_mul_pd(gy, y)), _mm512_mul_pd(gz, z));
    const __m512d tt = _mm512_mul_pd(t, t);
    const __m512d n = _mm512_mul_pd(_mm512_mul_pd(tt, tt), dot);
    return _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(t, _mm512_setzero_pd(), _CMP_GT_OQ), n);
}

// The gradient entries of one corner of eight points: H[corner[m] + Q[pair[m]]], by plain loads.
STARHOP_AVX512 inline __m512i FetchGradients(const std::uint64_t* H, const std::uint8_t* Q, const unsigned* corner,
                                             const unsigned* pair) {
    auto entry = [&](int m) { return static_cast<long long>(H[corner[m] + Q[pair[m]]]); };
    return _mm512_set_epi64(entry(7), entry(6), entry(5), entry(4), entry(3), entry(2), entry(1), entry(0));
}

// ---- The path by byte permutes ----

// 256 bytes in four registers.
struct ByteTable {
    __m512i quarter[4];
};

STARHOP_AVX512_VBMI inline ByteTable LoadByteTable(const std::uint8_t* bytes) {
    ByteTable table;
    for (int q = 0; q < 4; ++q) table.quarter[q] = _mm512_loadu_si512(bytes + 64 * q);
    return table;
}

// table[index] in each of 64 byte lanes: each permute looks up 128 bytes by
// the index's low seven bits, and its top bit picks one of the two.
STARHOP_AVX512_VBMI inline __m512i Lookup(const ByteTable& table, __m512i index) {
    const __m512i low = _mm512_permutex2var_epi8(table.quarter[0], index, table.quarter[1]);
    const __m512i high = _mm512_permutex2var_epi8(table.quarter[2], index, table.quarter[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

// Two batches of eight points share the byte vectors of their corners: byte
// 8p + 4b + c holds corner c of point p of batch b, so that shifting the
// 64-bit lane p down by 8 bits a slot brings a corner's byte to its bottom.
constexpr int Slot(int batch, int corner) {
    return 4 * batch + corner;
}

// The byte of each slot's 32-bit lane in a pair of vectors (64 and up: the second).
constexpr std::array<std::uint8_t, 64> SpreadSources() {
    std::array<std::uint8_t, 64> from{};
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 4; ++c) {
            from[8 * p + Slot(0, c)] = static_cast<std::uint8_t>(4 * p);
            from[8 * p + Slot(1, c)] = static_cast<std::uint8_t>(64 + 4 * p);
        }
    return from;
}
alignas(64) constexpr std::array<std::uint8_t, 64> kSpreadSources = SpreadSources();

// The low byte of lane p of a, then of b, in every slot of point p of batch 0, then of batch 1.
STARHOP_AVX512_VBMI inline __m512i Spread(__m256i a, __m256i b) {
    return _mm512_permutex2var_epi8(_mm512_castsi256_si512(a), _mm512_load_si512(kSpreadSources.data()),
                                    _mm512_castsi256_si512(b));
}

// The simplex of each point numbered as noise_tables::Offsets numbers it, in
// the low 32 bits of its 64-bit lane.
STARHOP_AVX512 inline __m512i SimplexNumbers(const Cell& c) {
    __m512i number = _mm512_maskz_mov_epi64(c.xy, _mm512_set1_epi64(1));
    number = _mm512_mask_or_epi64(number, c.yz, number, _mm512_set1_epi64(2));
    return _mm512_mask_or_epi64(number, c.xz, number, _mm512_set1_epi64(4));
}

// Per simplex, the steps of corners 0 to 3 from corner 0 along one axis, a byte each.
constexpr SimplexTable kStepsI = MakeSimplexTable([](SimplexOffsets o) { return o.i1 << 8 | o.i2 << 16 | 1 << 24; });
constexpr SimplexTable kStepsJ = MakeSimplexTable([](SimplexOffsets o) { return o.j1 << 8 | o.j2 << 16 | 1 << 24; });
constexpr SimplexTable kStepsK = MakeSimplexTable([](SimplexOffsets o) { return o.k1 << 8 | o.k2 << 16 | 1 << 24; });

// A table's entries for the simplices numbered in the 32-bit lanes.
STARHOP_AVX512 inline __m512i Lookup(const SimplexTable& table, __m512i numbers) {
    const __m512i entries = _mm512_broadcast_i64x4(_mm256_load_si256(reinterpret_cast<const __m256i*>(table.value)));
    return _mm512_permutexvar_epi32(numbers, entries);
}

// The gradient number P[ii + P[jj + P[kk]]] mod 12 of every corner of two
// batches. P repeats every 256 entries, so byte sums, which wrap there, index
// it as the scalar path's sums do.
STARHOP_AVX512_VBMI inline __m512i GradientNumbers(const Cell& a, const Cell& b, const ByteTable& permutation,
                                                   const ByteTable& gradientNumber) {
    const __m512i simplices = _mm512_or_si512(SimplexNumbers(a), _mm512_slli_epi64(SimplexNumbers(b), 32));
    const __m512i ii = _mm512_add_epi8(Spread(a.i, b.i), Lookup(kStepsI, simplices));
    const __m512i jj = _mm512_add_epi8(Spread(a.j, b.j), Lookup(kStepsJ, simplices));
    const __m512i kk = _mm512_add_epi8(Spread(a.k, b.k), Lookup(kStepsK, simplices));
    const __m512i pk = Lookup(permutation, kk);
    const __m512i pjk = Lookup(permutation, _mm512_add_epi8(jj, pk));
    return Lookup(gradientNumber, _mm512_add_epi8(ii, pjk));
}

// Grad3's components along one axis by gradient number, padded to sixteen
// for a permute over two registers.
struct alignas(64) ComponentTable {
    double value[16];
};
constexpr ComponentTable Components(int axis) {
    ComponentTable table{};
    for (int n = 0; n < 12; ++n) table.value[n] = Noise::Grad3[n][axis];
    return table;
}
constexpr ComponentTable kGradientX = Components(0), kGradientY = Components(1), kGradientZ = Components(2);

// table[n] for the gradient number n in the bottom four bits of each lane.
STARHOP_AVX512 inline __m512d Component(const ComponentTable& table, __m512i numbers) {
    return _mm512_permutex2var_pd(_mm512_load_pd(table.value), numbers, _mm512_load_pd(table.value + 8));
}

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's
// order. The gradient's components are 0 and ±1, so their products are
// exact and fused multiply-adds round the dot product as the scalar sums do.
STARHOP_AVX512 inline __m512d Corner(__m512d x, __m512d y, __m512d z, __m512i gradientNumbers, int slot) {
    const __m512i number = _mm512_srli_epi64(gradientNumbers, 8 * slot);
    const __m512d t = _mm512_sub_pd(
        _mm512_sub_pd(_mm512_sub_pd(_mm512_set1_pd(0.6), _mm512_mul_pd(x, x)), _mm512_mul_pd(y, y)),
        _mm512_mul_pd(z, z));
    const __m512d dot = _mm512_fmadd_pd(
        Component(kGradientZ, number), z,
        _mm512_fmadd_pd(Component(kGradientY, number), y, _mm512_mul_pd(Component(kGradientX, number), x)));
    const __m512d tt = _mm512_mul_pd(t, t);
    return _mm512_maskz_mul_pd(_mm512_cmp_pd_mask(t, _mm512_setzero_pd(), _CMP_GT_OQ), _mm512_mul_pd(tt, tt), dot);
}

// The noise of batch b of a pair, from the gradient numbers of the pair's corners.
STARHOP_AVX512 inline __m256 SumCorners(const Cell& c, __m512i gradientNumbers, int batch) {
    const Steps s = SimplexSteps(c.xy, c.yz, c.xz);
    const __m512d g3 = _mm512_set1_pd(Noise::G3), f3 = _mm512_set1_pd(Noise::F3), half = _mm512_set1_pd(0.5);
    const __m512d n0 = Corner(c.x0, c.y0, c.z0, gradientNumbers, Slot(batch, 0));
    const __m512d n1 = Corner(_mm512_add_pd(StepBack(c.x0, s.i1), g3), _mm512_add_pd(StepBack(c.y0, s.j1), g3),
                              _mm512_add_pd(StepBack(c.z0, s.k1), g3), gradientNumbers, Slot(batch, 1));
    const __m512d n2 = Corner(_mm512_add_pd(StepBack(c.x0, s.i2), f3), _mm512_add_pd(StepBack(c.y0, s.j2), f3),
                              _mm512_add_pd(StepBack(c.z0, s.k2), f3), gradientNumbers, Slot(batch, 2));
    const __m512d n3 = Corner(_mm512_sub_pd(c.x0, half), _mm512_sub_pd(c.y0, half), _mm512_sub_pd(c.z0, half),
                              gradientNumbers, Slot(batch, 3));
    const __m512d sum = _mm512_add_pd(_mm512_add_pd(_mm512_add_pd(n0, n1), n2), n3);
    return _mm256_mul_ps(_mm512_cvtpd_ps(sum), _mm256_set1_ps(32.0f));
}

}  // namespace

STARHOP_AVX512 void Noise::EvaluateAvx512(const engine::Vector3* points, float scale, engine::Vector3 offset,
                                          float* values, std::size_t count) const {
    const PackedTransform transform = MakeTransform(scale, offset);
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
            const Cell c = FindCell(points + start + g, transform);
            _mm512_store_pd(X0 + g, c.x0);
            _mm512_store_pd(Y0 + g, c.y0);
            _mm512_store_pd(Z0 + g, c.z0);

            // The simplex of each point as bits: x0 >= y0 (1), y0 >= z0 (2), x0 >= z0 (4).
            const __m256i bits = _mm256_or_si256(_mm256_or_si256(_mm256_maskz_mov_epi32(c.xy, _mm256_set1_epi32(1)),
                                                                 _mm256_maskz_mov_epi32(c.yz, _mm256_set1_epi32(2))),
                                                 _mm256_maskz_mov_epi32(c.xz, _mm256_set1_epi32(4)));
            const __m256i byte = _mm256_set1_epi32(255);
            const __m256i ii = _mm256_and_si256(c.i, byte), jj = _mm256_and_si256(c.j, byte),
                          kk = _mm256_and_si256(c.k, byte);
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
            const Steps s = SimplexSteps(_mm512_cmp_pd_mask(x0, y0, _CMP_GE_OQ), _mm512_cmp_pd_mask(y0, z0, _CMP_GE_OQ),
                                         _mm512_cmp_pd_mask(x0, z0, _CMP_GE_OQ));
            const __m512d g3 = _mm512_set1_pd(G3), f3 = _mm512_set1_pd(F3), half = _mm512_set1_pd(0.5);
            const __m512d n0 = Corner(x0, y0, z0, FetchGradients(H, Q, corner[0] + g, pair[0] + g));
            const __m512d n1 = Corner(_mm512_add_pd(StepBack(x0, s.i1), g3), _mm512_add_pd(StepBack(y0, s.j1), g3),
                                      _mm512_add_pd(StepBack(z0, s.k1), g3),
                                      FetchGradients(H, Q, corner[1] + g, pair[1] + g));
            const __m512d n2 = Corner(_mm512_add_pd(StepBack(x0, s.i2), f3), _mm512_add_pd(StepBack(y0, s.j2), f3),
                                      _mm512_add_pd(StepBack(z0, s.k2), f3),
                                      FetchGradients(H, Q, corner[2] + g, pair[2] + g));
            const __m512d n3 = Corner(_mm512_sub_pd(x0, half), _mm512_sub_pd(y0, half), _mm512_sub_pd(z0, half),
                                      FetchGradients(H + 1, Q + kPairStride + 1, corner[0] + g, pair[0] + g));
            const __m512d sum = _mm512_add_pd(_mm512_add_pd(_mm512_add_pd(n0, n1), n2), n3);
            _mm256_storeu_ps(values + start + g, _mm256_mul_ps(_mm512_cvtpd_ps(sum), _mm256_set1_ps(32.0f)));
        }
    }
}

// Sixteen points at a time, in passes over up to 128 as the AVX2 path makes
// them over 64, for the same reason: apart, each pass is a run of independent
// steps that the processor overlaps. The first finds the cells of each batch,
// the second looks up the gradient numbers of each pair of batches' corners,
// the third sums the corners.
STARHOP_AVX512_VBMI void Noise::EvaluateAvx512Vbmi(const engine::Vector3* points, float scale, engine::Vector3 offset,
                                                   float* values, std::size_t count) const {
    const PackedTransform transform = MakeTransform(scale, offset);
    const ByteTable permutation = LoadByteTable(permutationBytes_.data());
    const ByteTable gradientNumber = LoadByteTable(permutationBytes_.data() + 256);
    constexpr std::size_t kChunk = 128;
    Cell cells[kChunk / 8];
    __m512i numbers[kChunk / 16];

    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t batches = std::min(kChunk, count - start) / 8;
        for (std::size_t b = 0; b < batches; ++b) cells[b] = FindCell(points + start + 8 * b, transform);
        // A last batch without a partner stands in for it.
        if (batches % 2 == 1) cells[batches] = cells[batches - 1];
        for (std::size_t b = 0; b < batches; b += 2)
            numbers[b / 2] = GradientNumbers(cells[b], cells[b + 1], permutation, gradientNumber);
        for (std::size_t b = 0; b < batches; b += 2) {
            _mm256_storeu_ps(values + start + 8 * b, SumCorners(cells[b], numbers[b / 2], 0));
            if (b + 1 < batches)
                _mm256_storeu_ps(values + start + 8 * b + 8, SumCorners(cells[b + 1], numbers[b / 2], 1));
        }
    }
}

}  // namespace starhop

#endif
