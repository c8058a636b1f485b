/*
 * Spawns crystals at random points on a timer while a hunt runs.
 */
#include "game/minigames/CrystalDrift.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"

namespace starhop {

STARHOP_FIELD(CrystalDrift, IntervalSeconds);

void CrystalDrift::Update() {
    if (!Hunt->StartGame || Spawnpoints.empty()) {
        // Clearing the timer here makes every new hunt wait a full interval before its first
        // crystal.
        timer_ = 0.0f;
        return;
    }
    timer_ += engine::Time::deltaTime;
    if (timer_ < IntervalSeconds) return;
    // Time beyond the interval is dropped, so a long frame still spawns just one crystal.
    timer_ = 0.0f;
    const engine::GameObject& point = *Spawnpoints[engine::Random::Range(0, Spawnpoints.Length())];
    engine::Instantiate(*CrystalTemplate, point.transform().position(), point.transform().rotation());
}

}  // namespace starhop
