#pragma once
// Scene changes for the menus' buttons.
#include "engine/world/Behaviour.h"

namespace starhop {

class MainMenu : public engine::Behaviour {
public:
    // The scene after the active one in build order; in the last scene there
    // is none and the current scene stays.
    void PlayGame();
    void GobacktoMenu();
    void Credits();
    void Quit();
};

}  // namespace starhop
