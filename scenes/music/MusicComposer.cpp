#include "scenes/music/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace starhop {

namespace {

constexpr int kRate = engine::AudioMixer::kSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kStep = 0.5;      // seconds per arpeggio note
constexpr int kStepsPerChord = 16;  // eight seconds a chord
constexpr double kPeak = 0.8;       // headroom under full scale
const double kDetune = std::pow(2.0, 6.0 / 1200.0);  // six cents

// MIDI note numbers: the bass root and a four-note pad voicing. Eight chords
// of eight seconds, drifting around D major and leaning back into the first.
struct Chord {
    int bass;
    int pad[4];
};
constexpr Chord kProgression[] = {
    {38, {50, 54, 57, 61}},  // Dmaj7
    {35, {50, 54, 57, 59}},  // Bm7
    {43, {50, 54, 55, 59}},  // Gmaj7
    {45, {52, 57, 59, 61}},  // A6sus
    {42, {49, 52, 57, 61}},  // F#m7
    {40, {50, 52, 55, 59}},  // Em7
    {43, {50, 54, 57, 61}},  // Gmaj9
    {45, {50, 52, 57, 59}},  // Asus4, back to D
};
constexpr int kChords = sizeof kProgression / sizeof kProgression[0];

// Which pad tone each arpeggio step plays (4 and 5: the first two an octave
// up), and how hard; a zero is a breath.
constexpr int kPattern[kStepsPerChord] = {0, 1, 2, 3, 1, 2, 4, 2, 3, 2, 1, 2, 0, 2, 5, 3};
constexpr double kAccent[kStepsPerChord] = {1.0, 0.6, 0.75, 0.6, 0.9, 0.6, 0.8, 0.0,
                                            0.95, 0.6, 0.7, 0.55, 0.85, 0.6, 0.75, 0.0};

double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A smooth 0-to-1 ramp with flat ends, so that nothing starts or stops with a step.
double Ease(double x) { return x * x * (3.0 - 2.0 * x); }

// One cycle of a wave made of harmonic partials (the amplitude of the 1st,
// 2nd... harmonic), read with linear interpolation: a note costs the same
// however many partials it has.
class Timbre {
public:
    static constexpr int kBits = 12;  // a table of 4096 steps
    static constexpr int kFractionBits = 32 - kBits;

    explicit Timbre(const std::vector<double>& partials) : table_((1 << kBits) + 1, 0.0f) {
        for (int i = 0; i <= (1 << kBits); ++i) {
            double value = 0.0;
            for (std::size_t h = 0; h < partials.size(); ++h)
                value += partials[h] * std::sin(2.0 * kPi * static_cast<double>(h + 1) * i / (1 << kBits));
            table_[i] = static_cast<float>(value);
        }
    }

    // The phase is a 32-bit fraction of a cycle, so it wraps by itself.
    static std::uint32_t PhaseStep(double frequency) {
        return static_cast<std::uint32_t>(std::llround(frequency / kRate * 4294967296.0));
    }

    float At(std::uint32_t phase) const {
        const std::uint32_t i = phase >> kFractionBits;
        const float between = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
        return table_[i] + (table_[i + 1] - table_[i]) * between;
    }

private:
    std::vector<float> table_;
};

// One of the voices that sound a note together: its pitch as a ratio of the
// note's, and where it sits from -1 (left) to 1 (right).
struct Voice {
    double ratio;
    double pan;
};

struct Envelope {
    double attack;   // seconds
    double release;  // seconds, at the end of the note
    double decay;    // time constant of an exponential fall, seconds; 0 holds
};

// Stereo PCM that wraps: a note running past the end continues at the start,
// so the finished loop has no seam.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    std::size_t frames() const { return left_.size(); }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Adds a note of one timbre, sounded by one voice or two.
    void AddNote(double start, double length, double frequency, const Timbre& timbre, const Envelope& envelope,
                 double gain, const std::vector<Voice>& voices) {
        std::vector<Playing> playing;
        for (const Voice& voice : voices) {
            const double angle = (voice.pan + 1.0) * kPi * 0.25;
            playing.push_back({0, Timbre::PhaseStep(frequency * voice.ratio), static_cast<float>(gain * std::cos(angle)),
                               static_cast<float>(gain * std::sin(angle))});
        }
        if (playing.size() == 1)
            Render<1>(start, length, timbre, envelope, playing.data());
        else if (playing.size() == 2)
            Render<2>(start, length, timbre, envelope, playing.data());
    }

    // A ping-pong echo, computed around the loop: twice round, so that the
    // echoes of the end land on the start as they would in an endless loop.
    void Echo(double delaySeconds, double feedback, LoopBuffer& into, double wet) const {
        const std::size_t n = frames();
        const std::size_t delay = static_cast<std::size_t>(delaySeconds * kRate) % n;
        std::vector<float> echoLeft(n, 0.0f), echoRight(n, 0.0f);
        const float gain = static_cast<float>(feedback), mix = static_cast<float>(wet);
        for (int lap = 0; lap < 2; ++lap)
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t from = i >= delay ? i - delay : i + n - delay;
                echoLeft[i] = gain * (right_[from] + echoRight[from]);
                echoRight[i] = gain * (left_[from] + echoLeft[from]);
            }
        for (std::size_t i = 0; i < n; ++i) {
            into.left_[i] += left_[i] + mix * echoLeft[i];
            into.right_[i] += right_[i] + mix * echoRight[i];
        }
    }

private:
    struct Playing {
        std::uint32_t phase, step;
        float toLeft, toRight;
    };

    // The voices live in locals here, so the loop keeps them in registers.
    template <int Voices>
    void Render(double start, double length, const Timbre& timbre, const Envelope& envelope, const Playing* from) {
        Playing voices[Voices];
        std::copy(from, from + Voices, voices);
        const std::size_t count = static_cast<std::size_t>(length * kRate);
        const std::size_t attack = std::max<std::size_t>(1, static_cast<std::size_t>(envelope.attack * kRate));
        const std::size_t release = std::max<std::size_t>(1, static_cast<std::size_t>(envelope.release * kRate));
        const std::size_t releaseFrom = count > release ? count - release : 0;
        const double fall = envelope.decay > 0.0 ? std::exp(-1.0 / (envelope.decay * kRate)) : 1.0;
        double level = 1.0;
        std::size_t at = static_cast<std::size_t>(start * kRate) % frames();
        for (std::size_t n = 0; n < count; ++n) {
            double shape = level;
            if (n < attack) shape *= Ease(static_cast<double>(n) / attack);
            if (n >= releaseFrom) shape *= Ease(static_cast<double>(count - n) / release);
            level *= fall;
            float left = 0.0f, right = 0.0f;
#pragma GCC unroll 2
            for (Playing& voice : voices) {
                const float wave = timbre.At(voice.phase);
                voice.phase += voice.step;
                left += wave * voice.toLeft;
                right += wave * voice.toRight;
            }
            left_[at] += left * static_cast<float>(shape);
            right_[at] += right * static_cast<float>(shape);
            if (++at == frames()) at = 0;
        }
    }

    std::vector<float> left_, right_;
};

}  // namespace

std::shared_ptr<engine::AudioClip> ComposeVoyageMusic() {
    const double chordLength = kStep * kStepsPerChord;
    const double loopLength = chordLength * kChords;
    LoopBuffer mix(static_cast<std::size_t>(loopLength * kRate));
    LoopBuffer arpeggio(mix.frames());

    const Timbre padTone({1.0, 0.35, 0.12, 0.05});
    const Timbre bassTone({1.0, 0.2});
    const Timbre pluckTone({1.0, 0.25, 0.08});
    const Envelope pad{2.5, 3.5, 0.0};
    const Envelope bass{1.5, 3.0, 0.0};
    const Envelope pluck{0.012, 0.4, 0.55};

    for (int c = 0; c < kChords; ++c) {
        const Chord& chord = kProgression[c];
        const double start = c * chordLength;
        // Pads overlap the next chord by their release, and a late one wraps
        // round to the start of the loop.
        for (int k = 0; k < 4; ++k) {
            const double f = Frequency(chord.pad[k]);
            const double spread = (k - 1.5) / 1.5;  // low notes left, high notes right
            // Two voices a few cents apart make the pad breathe.
            mix.AddNote(start, chordLength + pad.release, f, padTone, pad, 0.075,
                        {{kDetune, spread * 0.5 - 0.3}, {1.0 / kDetune, spread * 0.5 + 0.3}});
        }
        mix.AddNote(start, chordLength + bass.release, Frequency(chord.bass), bassTone, bass, 0.16, {{1.0, 0.0}});

        for (int s = 0; s < kStepsPerChord; ++s) {
            if (kAccent[s] == 0.0) continue;
            const int tone = kPattern[s];
            const int midi = tone < 4 ? chord.pad[tone] + 12 : chord.pad[tone - 4] + 24;
            const double pan = (s % 2 == 0 ? -0.35 : 0.35);
            arpeggio.AddNote(start + s * kStep, 2.2, Frequency(midi), pluckTone, pluck, 0.09 * kAccent[s], {{1.0, pan}});
        }
    }
    arpeggio.Echo(kStep * 1.5, 0.42, mix, 0.6);

    float peak = 0.0f;
    for (std::size_t i = 0; i < mix.frames(); ++i)
        peak = std::max({peak, std::fabs(mix.left()[i]), std::fabs(mix.right()[i])});
    const float scale = peak > 0.0f ? static_cast<float>(kPeak) / peak : 1.0f;

    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Voyage";
    clip->sampleRate = kRate;
    clip->samples.resize(2 * mix.frames());
    for (std::size_t i = 0; i < mix.frames(); ++i) {
        clip->samples[2 * i] = mix.left()[i] * scale;
        clip->samples[2 * i + 1] = mix.right()[i] * scale;
    }
    return clip;
}

}  // namespace starhop
