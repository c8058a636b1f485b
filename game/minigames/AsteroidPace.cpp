/*
 * Each frame turns the game's elapsed time into a fraction, sets the launch interval and rock
 * speed from it, and then updates the clock label if there is one.
 */
#include "game/minigames/AsteroidPace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starhop {

void AsteroidPace::Update() {
    const float t = Game->StartGame ? std::clamp(Game->MiniGameTime / MiniGameAsteroids::kGameSeconds, 0.0f, 1.0f)
                                    : 0.0f;
    // With the default values, half way through (t = 0.5) the interval is 1.0 - 0.7 * 0.5 = 0.65 s
    // and the speed is 100.
    Game->SpawnofAstroids = FirstLaunchSeconds + (LastLaunchSeconds - FirstLaunchSeconds) * t;
    Game->AstroidSpeed =
        static_cast<int>(std::lround(static_cast<float>(FirstSpeed) + static_cast<float>(LastSpeed - FirstSpeed) * t));
    if (!Clock) return;
    const float left = MiniGameAsteroids::kGameSeconds - Game->MiniGameTime;
    // Rounded up, so 11.2 seconds left reads as 12 and 0 appears only when the time is used up.
    Clock->text = Game->StartGame ? std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left)))) + " s left" : Idle;
}

}  // namespace starhop
