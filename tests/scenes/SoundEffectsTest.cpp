/*
 * Composes the sound effects twice, first in one call and then in the background, and holds both
 * to the same samples. The first set is checked against the recorded lengths and hashes; the
 * second is polled until each clip is ready and compared with the first, so the table vouches for
 * it only through that set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "scenes/music/SoundEffects.h"

using namespace starhop;

namespace {

// FNV-1a over the samples' bits: a changed sample changes it.
std::uint64_t BitsHash(const engine::AudioClip& clip) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const float sample : clip.samples) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &sample, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) {
            // Bytes go in lowest first by shifting, so the hash does not depend on the machine's
            // byte order: 1.0f, 0x3f800000, feeds 00, 00, 80, 3f.
            hash ^= (bits >> shift) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

struct Expected {
    std::uint64_t hash;
    std::size_t samples;
};

// The clips as the game has always made them.
const std::map<std::string, Expected> kCues = {
    {"arrival", {0x91c7412b2a74446bull, 65270}}, {"button", {0x36e9ff20707c15ffull, 5294}},
    {"hit", {0x1c8ee2385e7dd9c3ull, 29402}},     {"lost", {0xaa32c1793eb45f1bull, 79382}},
    {"purchase", {0xda69a7214c385b0bull, 26462}}, {"refused", {0x09da393c0e519593ull, 14114}},
    {"shot", {0x0a6c2f30aa86184bull, 11762}},    {"warning", {0x86eba15b2aeaa1b3ull, 40574}},
};

}  // namespace

TEST(SoundEffects, EveryCueKeepsItsBitsMadeAtOnceOrWhileFramesGoOn) {
    const auto atOnce = ComposeSoundEffects();
    // With equal sizes and each table name found below, an extra cue cannot slip by.
    ASSERT_EQ(atOnce.size(), kCues.size());
    for (const auto& [name, expected] : kCues) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(atOnce.count(name));
        const engine::AudioClip& clip = *atOnce.at(name);
        EXPECT_EQ(clip.name, name);
        EXPECT_EQ(clip.sampleRate, engine::AudioMixer::kSampleRate);
        EXPECT_EQ(clip.samples.size(), expected.samples);
        EXPECT_EQ(BitsHash(clip), expected.hash);
    }

    const auto pending = ComposeSoundEffectsInTheBackground();
    ASSERT_EQ(pending.size(), kCues.size());
    for (const auto& [name, clip] : pending) {
        SCOPED_TRACE(name);
        std::shared_ptr<const engine::AudioClip> made;
        while (!(made = clip->Poll())) std::this_thread::yield();
        EXPECT_TRUE(clip->Finished());
        EXPECT_EQ(made->samples, atOnce.at(name)->samples);
    }
}
