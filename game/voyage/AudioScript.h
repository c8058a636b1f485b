#pragma once
// Starts the background music when its object starts, or, while the clip is
// still being made, on the first frame it is ready; and keeps it at the
// player's music volume.
#include <memory>

#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PendingClip.h"

namespace starhop {

class AudioScript : public engine::Behaviour {
public:
    std::shared_ptr<const engine::AudioClip> MusicClip;
    engine::Ref<engine::AudioSource> MusicSource;
    float Volume = 1.0f;  // at full music volume
    // Where MusicClip comes from when it is not set: polled every frame until it gives the clip.
    std::shared_ptr<engine::PendingClip> PendingMusicClip;

    void Start() override;
    void Update() override;

private:
    void PlayOnceReady();
    bool started_ = false;
};

}  // namespace starhop
