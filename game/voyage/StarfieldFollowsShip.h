#pragma once
// Streams the ship view's stars at the ship's speed, so that they stand still
// while the ship is halted and rush by under way; drift by, slower, for a
// player who asked for reduced motion.
#include "engine/world/Behaviour.h"

namespace starhop {

class StarfieldFollowsShip : public engine::Behaviour {
public:
    // Star speed per unit of ship speed.
    float Factor = 1.0f;
    // The share of that speed left with reduced motion.
    float CalmFactor = 0.2f;

    void Update() override;
};

}  // namespace starhop
