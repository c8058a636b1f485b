#pragma once
// What a beaten drone leaves: a radish from its hold that drifts to the ship
// (the object tagged "Player") and stocks the galley when it gets there.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class RadishPickup : public engine::Behaviour {
public:
    float Speed = 0.0f;     // world units per second toward the ship
    float FoodGain = 0.0f;  // percent points of food
    // Where the player reads what the radish gave; may be empty.
    engine::Ref<engine::Text> Notice;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool collected_ = false;
};

}  // namespace starhop
