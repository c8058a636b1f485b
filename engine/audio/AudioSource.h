#pragma once
#include <cstddef>
#include <memory>

#include "engine/world/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Plays a clip into the engine's mixer.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = true;
    float volume = 1.0f;

    void Play() { playing_ = clip != nullptr, cursor_ = 0; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void Attached() override;
    void Detached() override;

private:
    friend class AudioMixer;
    bool playing_ = false;
    std::size_t cursor_ = 0;  // next frame of the clip
};

}  // namespace engine
