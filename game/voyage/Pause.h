#pragma once
// Stops and restarts game time for the pause buttons.
#include "engine/world/Behaviour.h"

namespace starhop {

class Pause : public engine::Behaviour {
public:
    void PauseGame();
    void Resume();
};

}  // namespace starhop
