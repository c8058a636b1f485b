#pragma once
// A drone's shot: flies straight at the ship (the object tagged "Player") as
// it was when the shot left, and leaks fuel from the tanks when it lands. A
// "Hurt" object, one of the ship's bolts, shoots it down on the way.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class DroneShot : public engine::Behaviour {
public:
    float Speed = 0.0f;       // world units per second
    float FuelPerHit = 0.0f;  // percent points of fuel a landed shot costs
    // Where the player reads what a landed shot cost; may be empty.
    engine::Ref<engine::Text> Notice;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Vector3 direction_{0.0f, 0.0f, -1.0f};
};

}  // namespace starhop
