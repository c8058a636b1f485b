#pragma once
// Plays the engine's mixed stream on the default sound device: float stereo
// at the mixer's rate, topped up from the main thread once a frame to keep
// about 100 ms queued (no callback thread, so the mixer never needs a lock).
// Without a device, or with SDL's dummy driver, it says so once and plays
// silently, still advancing the sources in real time so clips end as they would.
#include <cstdint>
#include <vector>

#include "engine/audio/SilentBacklog.h"

namespace engine {

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Once a frame, with the real seconds since the last call.
    void Pump(double elapsedSeconds);
    bool silent() const { return device_ == 0; }

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    SilentBacklog silent_;
    std::vector<float> buffer_;
};

}  // namespace engine
