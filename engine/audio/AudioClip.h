#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound as PCM: interleaved stereo floats at `sampleRate`.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // left, right, left, right...

    std::size_t frames() const { return samples.size() / 2; }
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }
};

}  // namespace engine
