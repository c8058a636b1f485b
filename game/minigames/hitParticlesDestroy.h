#pragma once
// Removes its own object a set time after its first frame, with one request.
#include "engine/world/Behaviour.h"

namespace starhop {

class hitParticlesDestroy : public engine::Behaviour {
public:
    float destroyHitParticlesAfterTime = 0.0f;  // seconds

    void Start() override;
};

}  // namespace starhop
