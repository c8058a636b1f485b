/*
 * Checks the simple and ridgid noise filters and the factory that chooses between them. A filter
 * is built on a shared settings object and turns a point into a height: the sum over its octaves,
 * less minValue, clamped at zero and multiplied by strength. Expectations come from points where
 * the sum is known by hand, from a bare Noise object, or from tables of worked values. Many
 * comparisons go through Bits, because == on floats takes -0 and 0 for equal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/planets/Noise.h"
#include "game/planets/NoiseFilterFactory.h"
#include "game/planets/RidgidNoiseFilter.h"
#include "game/planets/SimpleNoiseFilter.h"
#include "tests/support/Bits.h"

namespace starhop {
namespace {

using Simple = NoiseSettings::SimpleNoiseSettings;
using Ridgid = NoiseSettings::RidgidNoiseSettings;

const engine::Vector3 kOrigin(0.0f, 0.0f, 0.0f);
const engine::Vector3 kSamples[] = {
    {0.3f, -0.7f, 0.2f}, {0.0f, 1.0f, 0.0f}, {-0.6f, 0.0f, 0.8f}, {0.57735026f, 0.57735026f, -0.57735026f}};

TEST(NoiseFilter, DefaultsAtTheOrigin) {
    // Noise is 0 at the origin, so one default simple octave gives (0 + 1) * 0.5 = 0.5, while a
    // ridgid octave is at its crest of 1 where the noise crosses zero.
    EXPECT_EQ(SimpleNoiseFilter(std::make_shared<Simple>()).Evaluate(kOrigin), 0.5f);
    EXPECT_EQ(RidgidNoiseFilter(std::make_shared<Ridgid>()).Evaluate(kOrigin), 1.0f);
}

TEST(NoiseFilter, SimpleDefaultsAreHalfOfNoisePlusOne) {
    const Noise noise;
    const SimpleNoiseFilter filter(std::make_shared<Simple>());
    for (const auto& p : kSamples) EXPECT_EQ(Bits(filter.Evaluate(p)), Bits((noise.Evaluate(p) + 1) * 0.5f));
}

TEST(NoiseFilter, NoOctavesGiveMinusMinValueClampedTimesStrength) {
    // With no octaves the sum is 0 and the result is max(0, 0 - minValue) * strength. So -0.5
    // gives 0.5 * 2 = 1, and 0.25 gives -0.25, which is clamped to 0.
    const struct {
        float minValue, expected;
    } cases[] = {{0.0f, 0.0f}, {-0.5f, 1.0f}, {0.25f, 0.0f}};
    for (const auto& c : cases) {
        auto simple = std::make_shared<Simple>();
        auto ridgid = std::make_shared<Ridgid>();
        simple->numLayers = ridgid->numLayers = 0;
        simple->minValue = ridgid->minValue = c.minValue;
        simple->strength = ridgid->strength = 2.0f;
        EXPECT_EQ(SimpleNoiseFilter(simple).Evaluate(kSamples[0]), c.expected) << c.minValue;
        EXPECT_EQ(RidgidNoiseFilter(ridgid).Evaluate(kSamples[0]), c.expected) << c.minValue;
    }
}

TEST(NoiseFilter, MinValueFlattensTheLayer) {
    auto simple = std::make_shared<Simple>();
    auto ridgid = std::make_shared<Ridgid>();
    simple->numLayers = ridgid->numLayers = 4;
    simple->minValue = ridgid->minValue = 2.0f;  // above any sum of four octaves
    for (const auto& p : kSamples) {
        EXPECT_EQ(SimpleNoiseFilter(simple).Evaluate(p), 0.0f);
        EXPECT_EQ(RidgidNoiseFilter(ridgid).Evaluate(p), 0.0f);
    }
    // A sum exactly at minValue also gives 0: one default octave at the origin sums to 0.5.
    auto atOrigin = std::make_shared<Simple>();
    atOrigin->minValue = 0.5f;
    // Comparing bits also rejects a negative zero.
    EXPECT_EQ(Bits(SimpleNoiseFilter(atOrigin).Evaluate(kOrigin)), Bits(0.0f));
}

TEST(NoiseFilter, RidgidWithoutWeightKeepsOnlyTheFirstOctave) {
    auto one = std::make_shared<Ridgid>();
    // An octave's weight comes from the octave before it times weightMultiplier, so at 0 the
    // second and later octaves add nothing.
    one->weightMultiplier = 0.0f;
    // Copied before numLayers changes, so the two settings differ in their octave count alone.
    auto many = std::make_shared<Ridgid>(*one);
    many->numLayers = 5;
    for (const auto& p : kSamples)
        EXPECT_EQ(Bits(RidgidNoiseFilter(many).Evaluate(p)), Bits(RidgidNoiseFilter(one).Evaluate(p)));
}

// Values worked out independently of this code, from the same rules.
TEST(NoiseFilter, MatchesWorkedValuesBitForBit) {
    auto simple = std::make_shared<Simple>();
    *simple = {0.12f, 5, 0.8f, 2.3f, 0.5f, {0.0f, 0.0f, 0.0f}, 1.0f};
    auto ridgid = std::make_shared<Ridgid>();
    // Ridgid settings derive from the simple ones. Assigning through the base reference fills the
    // shared fields and leaves weightMultiplier as it was, so it is set separately below.
    static_cast<Simple&>(*ridgid) = {1.5f, 4, 1.6f, 2.5f, 0.5f, {0.3f, -1.2f, 2.1f}, 0.4f};
    ridgid->weightMultiplier = 0.8f;
    // The 0.0f entries are points where the sum stays at or below minValue, so the clamp is
    // covered for both filters. The hexadecimal literals state the expected floats exactly, with
    // no decimal rounding.
    const struct {
        engine::Vector3 point;
        float simple, ridgid;
    } cases[] = {
        {{0x1.39effcp-2f, 0x1.34cec8p-1f, 0x1.79049ep-1f}, 0x1.d49c5cp-5f, 0x1.e0246cp-1f},
        {{0x1.58cad2p-1f, 0x1.75e55ap-2f, 0x1.491beap-1f}, 0x1.5ef52cp-5f, 0.0f},
        {{-0x1.74494ep-1f, -0x1.b2c384p-5f, 0x1.5e70c6p-1f}, 0x1.a3107ap-9f, 0x1.33f748p-1f},
        {{0x1.4c3abep-2f, 0x1.f2581ep-2f, -0x1.9f496ep-1f}, 0.0f, 0x1.65328ap-1f},
    };
    const SimpleNoiseFilter simpleFilter(simple);
    const RidgidNoiseFilter ridgidFilter(ridgid);
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(simpleFilter.Evaluate(c.point)), Bits(c.simple)) << c.point.x;
        EXPECT_EQ(Bits(ridgidFilter.Evaluate(c.point)), Bits(c.ridgid)) << c.point.x;
    }
}

TEST(NoiseFilter, ReadsItsSettingsAnewOnEveryEvaluation) {
    auto settings = std::make_shared<Simple>();
    const SimpleNoiseFilter filter(settings);
    EXPECT_EQ(filter.Evaluate(kOrigin), 0.5f);
    // The filter shares this object instead of keeping its own copy of the values, so the change
    // shows in the next call: 0.5 * 3 = 1.5.
    settings->strength = 3.0f;
    EXPECT_EQ(filter.Evaluate(kOrigin), 1.5f);
}

TEST(NoiseFilterFactory, PicksTheFilterOfTheType) {
    NoiseSettings settings;
    // Different strengths let the results at the origin show which settings the filter was given:
    // 0.5 * 2 = 1 for simple, 1 * 3 = 3 for ridgid.
    settings.simpleNoiseSettings->strength = 2.0f;
    settings.ridgidNoiseSettings->strength = 3.0f;
    auto simple = NoiseFilterFactory::CreateNoiseFilter(settings);
    // The cast also yields null for a null result, so this guards the call below.
    ASSERT_NE(dynamic_cast<SimpleNoiseFilter*>(simple.get()), nullptr);
    EXPECT_EQ(simple->Evaluate(kOrigin), 1.0f);

    settings.filterType = NoiseSettings::FilterType::Ridgid;
    auto ridgid = NoiseFilterFactory::CreateNoiseFilter(settings);
    ASSERT_NE(dynamic_cast<RidgidNoiseFilter*>(ridgid.get()), nullptr);
    EXPECT_EQ(ridgid->Evaluate(kOrigin), 3.0f);

    // The chosen type now has no settings behind it, and the factory answers with null instead of
    // a filter.
    settings.ridgidNoiseSettings.reset();
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(settings), nullptr);
    settings.filterType = static_cast<NoiseSettings::FilterType>(7);
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(settings), nullptr);
}

}  // namespace
}  // namespace starhop
