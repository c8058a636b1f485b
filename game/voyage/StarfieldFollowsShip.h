#pragma once
// Streams the ship view's stars at the ship's speed, so that they stand still
// while the ship is halted and rush by under way.
#include "engine/world/Behaviour.h"

namespace starhop {

class StarfieldFollowsShip : public engine::Behaviour {
public:
    // Star speed per unit of ship speed.
    float Factor = 1.0f;

    void Update() override;
};

}  // namespace starhop
