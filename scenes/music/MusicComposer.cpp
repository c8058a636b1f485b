#include "scenes/music/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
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
// so the finished loop has no seam. Left and right interleave, as a clip
// holds them, so that the mix can become the clip without a copy.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames) : samples_(2 * frames, 0.0f) {}

    std::size_t frames() const { return samples_.size() / 2; }
    float left(std::size_t frame) const { return samples_[2 * frame]; }
    float right(std::size_t frame) const { return samples_[2 * frame + 1]; }
    // The interleaved samples, the buffer left empty.
    std::vector<float> TakeSamples() { return std::move(samples_); }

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

    // A ping-pong echo of this buffer, computed around the loop: twice round,
    // so that the echoes of the end land on the start as they would in an
    // endless loop. Worked a stretch of frames at a time, in order.
    class Echo {
    public:
        Echo(const LoopBuffer& dry, double delaySeconds, double feedback)
            : dry_(dry),
              delay_(static_cast<std::size_t>(delaySeconds * kRate) % dry.frames()),
              gain_(static_cast<float>(feedback)),
              wet_(2 * dry.frames(), 0.0f) {}

        // The echo of frames [from, to) on one lap round the loop.
        void Lap(std::size_t from, std::size_t to) {
            const std::size_t n = dry_.frames();
            std::vector<float>& wet = wet_;
            const std::vector<float>& dry = dry_.samples_;
            for (std::size_t i = from; i < to; ++i) {
                const std::size_t source = i >= delay_ ? i - delay_ : i + n - delay_;
                wet[2 * i] = gain_ * (dry[2 * source + 1] + wet[2 * source + 1]);
                wet[2 * i + 1] = gain_ * (dry[2 * source] + wet[2 * source]);
            }
        }

        // Frames [from, to) of the dry sound with `wet` of the echo, added into `into`.
        void MixInto(LoopBuffer& into, double wet, std::size_t from, std::size_t to) const {
            const float mix = static_cast<float>(wet);
            for (std::size_t k = 2 * from; k < 2 * to; ++k) into.samples_[k] += dry_.samples_[k] + mix * wet_[k];
        }

    private:
        const LoopBuffer& dry_;
        std::size_t delay_;
        float gain_;
        std::vector<float> wet_;  // interleaved, as the dry sound
    };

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
            samples_[2 * at] += left * static_cast<float>(shape);
            samples_[2 * at + 1] += right * static_cast<float>(shape);
            if (++at == frames()) at = 0;
        }
    }

    std::vector<float> samples_;
};

constexpr double kChordLength = kStep * kStepsPerChord;
constexpr double kLoopLength = kChordLength * kChords;
constexpr std::size_t kStretch = 1 << 16;  // frames of the echo or of the final mix a piece works on

}  // namespace

struct MusicComposition::Parts {
    LoopBuffer mix{static_cast<std::size_t>(kLoopLength * kRate)};
    LoopBuffer arpeggio{mix.frames()};
    LoopBuffer::Echo echo{arpeggio, kStep * 1.5, 0.42};
    const Timbre padTone{{1.0, 0.35, 0.12, 0.05}};
    const Timbre bassTone{{1.0, 0.2}};
    const Timbre pluckTone{{1.0, 0.25, 0.08}};
    const Envelope pad{2.5, 3.5, 0.0};
    const Envelope bass{1.5, 3.0, 0.0};
    const Envelope pluck{0.012, 0.4, 0.55};
    float peak = 0.0f;
    std::shared_ptr<engine::AudioClip> clip;
};

MusicComposition::MusicComposition() = default;
MusicComposition::~MusicComposition() = default;

void MusicComposition::Plan() {
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;
    for (int c = 0; c < kChords; ++c) {
        const Chord& chord = kProgression[c];
        const double start = c * kChordLength;
        // Pads overlap the next chord by their release, and a late one wraps
        // round to the start of the loop.
        for (int k = 0; k < 4; ++k) {
            const double f = Frequency(chord.pad[k]);
            const double spread = (k - 1.5) / 1.5;  // low notes left, high notes right
            // Two voices a few cents apart make the pad breathe.
            pieces_.push_back([&p, start, f, spread] {
                p.mix.AddNote(start, kChordLength + p.pad.release, f, p.padTone, p.pad, 0.075,
                              {{kDetune, spread * 0.5 - 0.3}, {1.0 / kDetune, spread * 0.5 + 0.3}});
            });
        }
        pieces_.push_back([&p, start, f = Frequency(chord.bass)] {
            p.mix.AddNote(start, kChordLength + p.bass.release, f, p.bassTone, p.bass, 0.16, {{1.0, 0.0}});
        });

        for (int s = 0; s < kStepsPerChord; ++s) {
            if (kAccent[s] == 0.0) continue;
            const int tone = kPattern[s];
            const int midi = tone < 4 ? chord.pad[tone] + 12 : chord.pad[tone - 4] + 24;
            const double pan = (s % 2 == 0 ? -0.35 : 0.35);
            pieces_.push_back([&p, at = start + s * kStep, f = Frequency(midi), gain = 0.09 * kAccent[s], pan] {
                p.arpeggio.AddNote(at, 2.2, f, p.pluckTone, p.pluck, gain, {{1.0, pan}});
            });
        }
    }

    const std::size_t frames = p.mix.frames();
    auto stretches = [this, frames](auto&& work) {
        for (std::size_t from = 0; from < frames; from += kStretch)
            pieces_.push_back([work, from, to = std::min(frames, from + kStretch)] { work(from, to); });
    };
    for (int lap = 0; lap < 2; ++lap) stretches([&p](std::size_t from, std::size_t to) { p.echo.Lap(from, to); });
    stretches([&p](std::size_t from, std::size_t to) {
        p.echo.MixInto(p.mix, 0.6, from, to);
        for (std::size_t i = from; i < to; ++i)
            p.peak = std::max({p.peak, std::fabs(p.mix.left(i)), std::fabs(p.mix.right(i))});
    });
    // The mix becomes the clip, scaled in place to its peak.
    pieces_.push_back([&p] {
        p.clip = std::make_shared<engine::AudioClip>();
        p.clip->name = "Voyage";
        p.clip->sampleRate = kRate;
        p.clip->samples = p.mix.TakeSamples();
    });
    stretches([&p](std::size_t from, std::size_t to) {
        const float scale = p.peak > 0.0f ? static_cast<float>(kPeak) / p.peak : 1.0f;
        for (std::size_t k = 2 * from; k < 2 * to; ++k) p.clip->samples[k] *= scale;
    });
}

std::shared_ptr<engine::AudioClip> MusicComposition::Step() {
    if (clip_) return clip_;
    if (!parts_) {
        Plan();
        return nullptr;
    }
    pieces_[next_++]();
    if (next_ < pieces_.size()) return nullptr;
    // Done: only the clip stays, the working buffers go.
    clip_ = std::move(parts_->clip);
    pieces_.clear();
    parts_.reset();
    return clip_;
}

std::shared_ptr<engine::AudioClip> ComposeVoyageMusic() {
    MusicComposition composition;
    std::shared_ptr<engine::AudioClip> clip;
    while (!clip) clip = composition.Step();
    return clip;
}

std::shared_ptr<engine::PendingClip> ComposeVoyageMusicInTheBackground() {
    auto composition = std::make_shared<MusicComposition>();
    return std::make_shared<engine::PendingClip>([composition] { return composition->Step(); });
}

}  // namespace starhop
