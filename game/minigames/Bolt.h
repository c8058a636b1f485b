#pragma once
// One of the ship's bolts, the "Hurt" objects a drone takes hits from: flies
// straight along the direction it was fired in and ends at the first drone it
// reaches. A timer on its object removes a bolt that reaches nothing.
#include "engine/core/Math.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class Bolt : public engine::Behaviour {
public:
    float Speed = 0.0f;                              // world units per second
    engine::Vector3 Direction{0.0f, 0.0f, 1.0f};     // a unit vector

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace starhop
