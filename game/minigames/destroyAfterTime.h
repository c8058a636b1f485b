#pragma once
// Removes its own object a set time after its first frame. The request is
// repeated every frame; the first one decides, since a later request never
// postpones an earlier one.
#include "engine/world/Behaviour.h"

namespace starhop {

class destroyAfterTime : public engine::Behaviour {
public:
    float destroyHitParticlesAfterTime = 0.0f;  // seconds

    void Update() override;
};

}  // namespace starhop
