#pragma once
// Game time runs ten times faster while the "FastForward" button is held.
#include "engine/world/Behaviour.h"

namespace starhop {

class FastForward : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace starhop
