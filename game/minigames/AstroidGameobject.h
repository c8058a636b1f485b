#pragma once
// One asteroid of the asteroid field's fixed pool: flies along its own right
// axis while it has speed, and parks again at the common park position when it
// meets the ship or a boundary.
#include "engine/world/Behaviour.h"
#include "engine/core/Math.h"

namespace starhop {

class AstroidGameobject : public engine::Behaviour {
public:
    float speed = 0.0f;  // world units per second; 0 means parked
    float TimetoMagic = 0.0f;
    float deltemagic = 0.0f;
    // The park position, shared by the whole pool: every asteroid writes its
    // own start position here, so the pool must start at one position.
    inline static engine::Vector3 StartPostion{0.0f};

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace starhop
