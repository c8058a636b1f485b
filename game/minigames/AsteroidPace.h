#pragma once
// Thickens the asteroid field as a game runs: the seconds between launches
// shrink, and the rocks speed up, from their first values to their last over
// the game's length; and a clock on screen counts the seconds left. Between
// games the field's own values are put back.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "game/minigames/MiniGameAsteroids.h"

namespace starhop {

class AsteroidPace : public engine::Behaviour {
public:
    engine::Ref<MiniGameAsteroids> Game;
    engine::Ref<engine::Text> Clock;  // "12 s left" while a game runs, Idle between games
    std::string Idle;
    float FirstLaunchSeconds = 1.0f, LastLaunchSeconds = 0.3f;
    int FirstSpeed = 80, LastSpeed = 120;

    void Update() override;
};

}  // namespace starhop
