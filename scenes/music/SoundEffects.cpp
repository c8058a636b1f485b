#include "scenes/music/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace starhop {

namespace {

constexpr int kRate = engine::AudioMixer::kSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.35;  // under the music's 0.8

// One tone: a frequency gliding from `from` to `to` Hz, with a few harmonics,
// a 5 ms attack and an exponential decay, starting `at` seconds in.
struct Tone {
    double at, seconds, from, to, decay, brightness;
};

// Noise for the shot and the hit, from a fixed seed.
double Noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

// One cue: its tones, and how loud and how short its noise is (none at 0).
struct Recipe {
    std::string name;
    std::vector<Tone> tones;
    double noise = 0.0, noiseDecay = 1.0;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"button", {{0.0, 0.06, 1320.0, 1180.0, 50.0, 0.2}}},
        {"purchase", {{0.0, 0.12, 988.0, 988.0, 18.0, 0.4}, {0.08, 0.22, 1319.0, 1319.0, 12.0, 0.4}}},
        {"hit", {{0.0, 0.3, 140.0, 60.0, 14.0, 0.8}}, 1.2, 18.0},
        {"shot", {{0.0, 0.08, 900.0, 300.0, 40.0, 0.1}}, 1.0, 45.0},
        {"warning", {{0.0, 0.18, 880.0, 880.0, 6.0, 0.6}, {0.2, 0.26, 660.0, 660.0, 6.0, 0.6}}},
        {"refused", {{0.0, 0.16, 330.0, 300.0, 10.0, 0.7}}},
        {"arrival",
         {{0.0, 0.6, 523.0, 523.0, 3.0, 0.3}, {0.12, 0.55, 659.0, 659.0, 3.0, 0.3}, {0.24, 0.5, 784.0, 784.0, 3.0, 0.3}}},
        {"lost", {{0.0, 0.9, 392.0, 196.0, 2.5, 0.5}, {0.05, 0.85, 311.0, 155.0, 2.5, 0.4}}},
    };
    return recipes;
}

std::shared_ptr<engine::AudioClip> Render(const Recipe& recipe) {
    const std::vector<Tone>& tones = recipe.tones;
    const double noise = recipe.noise, noiseDecay = recipe.noiseDecay;
    double length = 0.0;
    for (const Tone& tone : tones) length = std::max(length, tone.at + tone.seconds);
    if (noise > 0.0) length = std::max(length, 6.0 / noiseDecay);
    const auto frames = static_cast<std::size_t>(length * kRate) + 1;
    std::vector<double> mono(frames, 0.0);
    for (const Tone& tone : tones) {
        double phase = 0.0;
        const auto start = static_cast<std::size_t>(tone.at * kRate);
        const auto count = static_cast<std::size_t>(tone.seconds * kRate);
        for (std::size_t i = 0; i < count && start + i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double glide = tone.from + (tone.to - tone.from) * (t / tone.seconds);
            phase += 2.0 * kPi * glide / kRate;
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (tone.seconds - t) / 0.01);
            const double envelope = attack * release * std::exp(-tone.decay * t);
            mono[start + i] += envelope * (std::sin(phase) + tone.brightness * 0.5 * std::sin(2.0 * phase) +
                                           tone.brightness * 0.25 * std::sin(3.0 * phase));
        }
    }
    std::uint32_t seed = 0x5eedu;
    double low = 0.0;
    for (std::size_t i = 0; noise > 0.0 && i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += 0.35 * (Noise(seed) - low);  // a soft low-pass: a thud, not a hiss
        mono[i] += noise * low * std::min(1.0, t / 0.002) * std::exp(-noiseDecay * t);
    }
    double peak = 1e-9;
    for (double v : mono) peak = std::max(peak, std::abs(v));
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = recipe.name;
    clip->sampleRate = kRate;
    clip->samples.reserve(frames * 2);
    for (double v : mono) {
        const auto sample = static_cast<float>(v / peak * kPeak);
        clip->samples.push_back(sample);
        clip->samples.push_back(sample);
    }
    return clip;
}

}  // namespace

std::map<std::string, std::shared_ptr<const engine::AudioClip>> ComposeSoundEffects() {
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> cues;
    for (const Recipe& recipe : Recipes()) cues[recipe.name] = Render(recipe);
    return cues;
}

std::map<std::string, std::shared_ptr<engine::PendingClip>> ComposeSoundEffectsInTheBackground() {
    std::map<std::string, std::shared_ptr<engine::PendingClip>> cues;
    // Each worker keeps its own copy of its recipe: a program that quits does
    // not wait for its workers, and the recipes are gone once it has.
    for (const Recipe& recipe : Recipes())
        cues[recipe.name] = std::make_shared<engine::PendingClip>([recipe] { return Render(recipe); });
    return cues;
}

}  // namespace starhop
