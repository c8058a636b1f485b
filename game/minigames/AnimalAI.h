#pragma once
// One spawned animal of the hunting ground: walks along its own right axis,
// now and then stands still or walks on, and vanishes at an "Edge".
#include "engine/world/Behaviour.h"

namespace starhop {

class AnimalAI : public engine::Behaviour {
public:
    float CurrentSpeed = 0.0f;  // the walking speed, taken from speed at start
    float speed = 0.0f;         // world units per second; 0 while standing
    float StoppingTimer = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StopAndEat();
};

}  // namespace starhop
