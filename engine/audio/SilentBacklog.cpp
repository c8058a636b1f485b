/*
 * Turns elapsed time into whole frames at the mixer's rate, carrying the remainder over in
 * seconds_.
 */
#include "engine/audio/SilentBacklog.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

int SilentBacklog::Take(double elapsedSeconds) {
    seconds_ = std::min(seconds_ + std::max(elapsedSeconds, 0.0), 1.0);
    const int frames = static_cast<int>(seconds_ * AudioMixer::kSampleRate);
    // For 0.0001 s, 4.41 frames are due: 4 are returned and 0.41 of a frame stays owed.
    seconds_ -= static_cast<double>(frames) / AudioMixer::kSampleRate;
    return frames;
}

}  // namespace engine
