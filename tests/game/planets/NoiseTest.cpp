/*
 * Checks the noise function from its parts up to its results: the permutation table, how a seed
 * alters it, the floor used to find a cell, and then Evaluate itself. The private parts are
 * reached through a peer class. Evaluate is held to exact zeros at lattice corners, to worked
 * values for two seeds, and to a bounded result for very distant, infinite and NaN coordinates.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "game/planets/Noise.h"
#include "tests/support/Bits.h"

namespace starhop {

// Reaches the private helpers that the noise rules are stated in.
class NoiseTestPeer {
public:
    static int FastFloor(double x) { return Noise::FastFloor(x); }
    static const std::array<int, 512>& Table(const Noise& noise) { return noise._random; }
    static std::vector<std::uint8_t>& Unpack(int value, std::vector<std::uint8_t>& buffer) {
        return Noise::UnpackLittleUint32(value, buffer);
    }
};

namespace {

TEST(Noise, SourceIsTheReferencePermutation) {
    const std::array<int, 256>& s = Noise::Source;
    EXPECT_EQ((std::vector<int>(s.begin(), s.begin() + 6)), (std::vector<int>{151, 160, 137, 91, 90, 15}));
    EXPECT_EQ((std::vector<int>(s.end() - 6, s.end())), (std::vector<int>{78, 66, 215, 61, 156, 180}));
    std::vector<bool> seen(256, false);
    for (int v : s) {
        // Stops the test before a bad value could index outside seen.
        ASSERT_TRUE(v >= 0 && v < 256);
        seen[v] = true;
    }
    // 256 entries, all in range and with every value seen, leave no room for a duplicate, so the
    // table is a permutation.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
}

TEST(Noise, SeedsActThroughTheXorOfTheirBytes) {
    // Copies: the tables belong to temporaries.
    const auto reference = NoiseTestPeer::Table(Noise());
    // The table holds the 256 source values twice over, so entry 256 + i repeats entry i.
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(reference[i], Noise::Source[i]);
        ASSERT_EQ(reference[i + 256], Noise::Source[i]);
    }
    EXPECT_EQ(NoiseTestPeer::Table(Noise(0)), reference);
    // Four equal bytes cancel under xor, which leaves 0, the same as seed 0.
    EXPECT_EQ(NoiseTestPeer::Table(Noise(-1)), reference);  // bytes 255, 255, 255, 255

    const auto three = NoiseTestPeer::Table(Noise(3));
    // 2 ^ 1 ^ 0 ^ 0 = 3, so seeds 258 and 3 build the same table. Its first entry is 151 ^ 3 =
    // 148.
    EXPECT_EQ(NoiseTestPeer::Table(Noise(258)), three);  // bytes 2, 1, 0, 0
    for (int i = 0; i < 512; ++i) ASSERT_EQ(three[i], Noise::Source[i % 256] ^ 3);

    const Noise a(3), b(258), c(0);
    const engine::Vector3 p(0.3f, -0.7f, 0.2f);
    EXPECT_EQ(Bits(a.Evaluate(p)), Bits(b.Evaluate(p)));
    // Shows that the seed reaches the result. Without this, the equality above would also hold for
    // a noise that ignored its seed.
    EXPECT_NE(Bits(a.Evaluate(p)), Bits(c.Evaluate(p)));
}

TEST(Noise, UnpackLittleUint32GrowsShortBuffers) {
    std::vector<std::uint8_t> buffer(2);
    EXPECT_EQ(NoiseTestPeer::Unpack(258, buffer), (std::vector<std::uint8_t>{2, 1, 0, 0}));
    // The low byte comes first: -2 is 0xFFFFFFFE, hence 254 and then three times 255. Bytes past
    // the fourth keep what they held.
    std::vector<std::uint8_t> wide(6, 9);
    EXPECT_EQ(NoiseTestPeer::Unpack(-2, wide), (std::vector<std::uint8_t>{254, 255, 255, 255, 9, 9}));
}

TEST(Noise, FastFloor) {
    // Negative input is truncated and then lowered by one: -1.5 goes to -1 and then -2, and a
    // whole -2.0 goes to -3. For -3e9 the conversion gives INT_MIN, and lowering that wraps round
    // to INT_MAX. NaN does not count as negative, so it stays at INT_MIN.
    const struct {
        double x;
        int floor;
    } cases[] = {
        {-2.0, -3}, {-1.5, -2}, {-1.0, -2}, {-0.25, -1}, {0.0, 0}, {0.75, 0}, {1.0, 1}, {2.5, 2},
        // Beyond the int range truncation gives INT_MIN, as the processor's conversion does.
        {3e9, INT_MIN}, {NAN, INT_MIN}, {-3e9, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(NoiseTestPeer::FastFloor(c.x), c.floor) << c.x;
}

TEST(Noise, ZeroAtSimplexCornersForEverySeed) {
    for (int seed : {0, 1, -1, 3, 258, 12345, INT_MIN, INT_MAX}) {
        const Noise noise(seed);
        EXPECT_EQ(Bits(noise.Evaluate({0.0f, 0.0f, 0.0f})), Bits(0.0f)) << seed;
        // The skew adds a third of the coordinate sum, here 0.5, which puts this point on lattice
        // corner (1, 1, 1). At a corner its own gradient meets a zero offset and the other corners
        // are too far away to contribute, whatever the seed.
        EXPECT_EQ(Bits(noise.Evaluate({0.5f, 0.5f, 0.5f})), Bits(0.0f)) << seed;
    }
}

// Values worked out independently of this code, from the same rules.
TEST(Noise, MatchesWorkedValuesBitForBit) {
    const struct {
        engine::Vector3 point;
        float seed0, seed258;
    } cases[] = {
        {{0.3f, -0.7f, 0.2f}, -0x1.4e80dep-2f, -0x1.12ba72p-1f},
        {{1.5f, 2.25f, -3.75f}, 0x1.12ff98p-1f, -0x1.40023p-2f},
        {{-1000.5f, -12345.678f, 77.7f}, 0x1.39398p-1f, -0x1.c83db4p-3f},
        {{0.61f, 0.62f, 0.63f}, -0x1.7344f2p-1f, -0x1.806744p-7f},
        {{-0.1f, 0.0f, 0.4f}, -0x1.68c16cp-3f, -0x1.8b1cf8p-3f},
    };
    const Noise reference, seeded(258);
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(reference.Evaluate(c.point)), Bits(c.seed0)) << c.point.x;
        EXPECT_EQ(Bits(seeded.Evaluate(c.point)), Bits(c.seed258)) << c.point.x;
    }
}

TEST(Noise, FarNegativePointsWrapIntoTheTable) {
    const Noise noise;
    for (float far : {-1e4f, -3.3e6f, -1.6e7f}) {
        // Far out on one axis, on all three with mixed signs, and on two, so that large negative
        // cell numbers reach the table lookup in different positions.
        for (const engine::Vector3 p : {engine::Vector3(far, 0.3f, 0.1f), engine::Vector3(far, far * 0.5f, -far),
                                        engine::Vector3(-0.2f, far, far)}) {
            const float v = noise.Evaluate(p);
            EXPECT_TRUE(std::isfinite(v) && v >= -1.0f && v <= 1.0f) << far << " gives " << v;
        }
    }
    EXPECT_EQ(noise.Evaluate({NAN, 0.0f, 0.0f}), 0.0f);
    // Opposite infinities add up to NaN in the skew, so this point ends like the one above, with 0
    // and not NaN.
    EXPECT_EQ(noise.Evaluate({INFINITY, -INFINITY, 1.0f}), 0.0f);
}

}  // namespace
}  // namespace starhop
