#pragma once
// A drifting crystal: moves in a straight line along its own right axis and
// vanishes when its lifetime is over or at once when it touches an "Edge".
#include "engine/world/Behaviour.h"

namespace starhop {

class Crystal : public engine::Behaviour {
public:
    float CurrentSpeed = 0.0f;  // speed as it was before the first frame
    float speed = 0.0f;         // world units per second
    float StoppingTimer = 0.0f;
    float TimetoMagic = 0.0f;  // age in seconds
    float deltemagic = 0.0f;   // lifetime in seconds
    int minRotaionSpeed = 0;
    int MaxRoationSpeed = 0;
    int SpeedRange = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StopAndEat();
};

}  // namespace starhop
