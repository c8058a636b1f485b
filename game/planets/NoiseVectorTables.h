#pragma once
// What the vector paths of Noise share: the layout of the folded look-up
// table and, per simplex, where its corners lie. Only Noise's own files
// include this.

namespace starhop::noise_tables {

// The row length of Noise's pair table: one more than 256, for the corners one cell beyond.
constexpr int kPairStride = 257;

// The corner offsets of each simplex, indexed by the bits x0 >= y0 (1),
// y0 >= z0 (2) and x0 >= z0 (4), by the same rules as the masks of the
// corner pass. The two orders that no three numbers have (bits 3 and 4) can
// arise only from NaN, where every corner contributes 0 whatever the offsets.
struct SimplexOffsets {
    int i1, j1, k1, i2, j2, k2;
};
constexpr SimplexOffsets Offsets(int bits) {
    const bool xy = bits & 1, yz = bits & 2, xz = bits & 4;
    return {xy && (yz || xz), !xy && yz, !(yz || (xy && xz)), xy || (yz && xz), !(xy && !yz), !(yz && (xy || xz))};
}

// A value per simplex, looked up for the lanes of a vector by a permute.
struct alignas(32) SimplexTable {
    int value[8];
};
template <class F>
constexpr SimplexTable MakeSimplexTable(F f) {
    SimplexTable table{};
    for (int bits = 0; bits < 8; ++bits) table.value[bits] = f(Offsets(bits));
    return table;
}
// How far corners 1 and 2 lie from corner 0 in the x table coordinate, and in the index of pair_.
constexpr SimplexTable kCorner1 = MakeSimplexTable([](SimplexOffsets o) { return o.i1; });
constexpr SimplexTable kPair1 = MakeSimplexTable([](SimplexOffsets o) { return o.j1 * kPairStride + o.k1; });
constexpr SimplexTable kCorner2 = MakeSimplexTable([](SimplexOffsets o) { return o.i2; });
constexpr SimplexTable kPair2 = MakeSimplexTable([](SimplexOffsets o) { return o.j2 * kPairStride + o.k2; });

}  // namespace starhop::noise_tables
