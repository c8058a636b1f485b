/*
 * Decides now and then whether a walker stands or walks, keeping its state in the caller's
 * variables.
 */
#include "game/minigames/StopOrGo.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace starhop {

void StopOrGo(float walkingSpeed, float& speed, float& stoppingTimer) {
    const int choice = engine::Random::Range(0, 9);
    stoppingTimer += engine::Time::fixedDeltaTime;
    // Redrawn on every call, so at 3.5 seconds a draw of 2 or 3 decides (chance 2/4), and at 5 any
    // draw does.
    const float decideAfter = static_cast<float>(engine::Random::Range(2, 6));
    if (stoppingTimer >= decideAfter) {
        stoppingTimer = 0.0f;
        speed = (choice >= 1 && choice <= 3) ? 0.0f : walkingSpeed;
    }
}

}  // namespace starhop
