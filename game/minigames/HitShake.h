#pragma once
// Shows every asteroid hit on the ship: the hull flashes and shakes (only
// flashes, with reduced motion), sparks fly off it and the hit sounds. The hull is a child of
// the ship, so the shake never fights the drag.
#include <memory>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/minigames/MiniGameAsteroids.h"

namespace starhop {

class HitShake : public engine::Behaviour {
public:
    engine::Ref<MiniGameAsteroids> Game;
    engine::Ref<engine::GameObject> Hull;
    engine::Color Flash{1.0f, 0.3f, 0.3f, 1.0f};
    float Seconds = 0.35f;  // how long a hit shows
    float Amplitude = 2.5f; // world units of shake
    engine::Ref<engine::ParticleEmitter> Sparks;  // optional: thrown at every hit
    int SparksPerHit = 14;

    void Start() override;
    void Update() override;

    // Time left of the latest hit's show.
    float Showing() const { return left_; }

private:
    int seenHits_ = 0;
    float left_ = 0.0f;
    engine::Color hullColour_;
    engine::Vector3 hullAt_{0.0f};
};

}  // namespace starhop
