#pragma once
// Starts the background music when its object starts, and keeps it at the
// player's music volume.
#include <memory>

#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace starhop {

class AudioScript : public engine::Behaviour {
public:
    std::shared_ptr<const engine::AudioClip> MusicClip;
    engine::Ref<engine::AudioSource> MusicSource;
    float Volume = 1.0f;  // at full music volume

    void Start() override;
    void Update() override;
};

}  // namespace starhop
