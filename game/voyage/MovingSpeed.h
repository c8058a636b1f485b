#pragma once
// Drives the ship along +z and burns fuel and food while it is under way.
// The class-wide fields are the game's shared motion state; Stop() is how the
// map and the stops halt the ship.
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace starhop {

class MovingSpeed : public engine::Behaviour {
public:
    inline static float speed = 0.0f;  // world units per second along +z
    inline static bool Shipmoving = true;
    // Lets the ship pass the next stop without halting.
    inline static bool Stoponplanet = false;
    // Percent of fuel, and of food, burnt per second of game time under way.
    static constexpr float usingshipstas = 3.5f;

    float StartSpeed = 0.0f;  // cruising speed

    void Start() override;
    void Update() override;

    static void Stop();
    void Resume();

private:
    engine::Ref<engine::GameObject> tempGO;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> myCollider;
};

}  // namespace starhop
