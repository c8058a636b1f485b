/*
 * Adds up the playing sources into one stereo buffer, and holds the AudioSource hooks that enter
 * and leave the mixer's list. The list keeps raw pointers, so a source must be removed before it
 * is destroyed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/world/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Attached() { AudioMixer::Add(this); }
void AudioSource::Detached() { AudioMixer::Remove(this); }

void AudioMixer::Add(AudioSource* source) { sources_.push_back(source); }

void AudioMixer::Remove(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (AudioSource* source : sources_) {
        // A source skipped here keeps its cursor_, so it later goes on from the same frame.
        if (!source->playing_ || !source->clip || !source->enabled || !source->gameObject().activeInHierarchy())
            continue;
        const std::vector<float>& samples = source->clip->samples;
        const std::size_t clipFrames = source->clip->frames();
        // Without this, a looping empty clip would wrap to frame 0 and read past its samples.
        if (clipFrames == 0) continue;
        for (int f = 0; f < frames; ++f) {
            // Checked before each read: asked for 5 frames, a looping 3-frame clip gives 0, 1, 2,
            // 0, 1, while one that does not loop stops after 2.
            if (source->cursor_ >= clipFrames) {
                if (!source->loop) {
                    source->playing_ = false;
                    break;
                }
                source->cursor_ = 0;
            }
            out[2 * f] += samples[2 * source->cursor_] * source->volume;
            out[2 * f + 1] += samples[2 * source->cursor_ + 1] * source->volume;
            ++source->cursor_;
        }
    }
    // Clamped only after every source is added: two at 0.8 sum to 1.6 and come out as 1.0.
    for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace engine
