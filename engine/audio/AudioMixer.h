#pragma once
// Mixes every playing source into one interleaved stereo stream that the
// platform plays (or drops, when there is no sound device).
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;

    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    // Fills `frames` stereo frames (2 × frames floats) and advances the sources.
    static void Mix(float* out, int frames);
    static void Clear() { sources_.clear(); }

private:
    inline static std::vector<AudioSource*> sources_;
};

}  // namespace engine
