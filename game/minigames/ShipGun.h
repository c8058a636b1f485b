#pragma once
// The ship's gun in a drone fight: a tap fires a bolt from the ship toward
// the point of the tapped line of sight nearest the drone, so a tap on the
// drone hits it and a tap beside it misses by as much. It fires only while
// its target is up and its camera shows the fight, and never for a press on
// the screen's buttons and bars.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

namespace starhop {

class ShipGun : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::GameObject> Muzzle;  // the ship; bolts leave from it
    engine::Vector3 MuzzleOffset{0.0f};
    engine::Ref<engine::GameObject> BoltTemplate;  // carries a Bolt
    float BoltSpeed = 0.0f;
    engine::Ref<engine::GameObject> Target;  // the drone
    int Shots = 0;                           // bolts fired

    void Update() override;

private:
    void Fire(engine::Vector2 pointer);
};

}  // namespace starhop
