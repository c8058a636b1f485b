/*
 * Draws one spin speed in Start and turns the planet about its own y axis at that speed in Update.
 */
#include "game/starmap/RotatePlanet.h"

#include "engine/core/Random.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/Transform.h"

namespace starhop {

STARHOP_FIELD(RotatePlanet, minRotaionSpeed);
STARHOP_FIELD(RotatePlanet, MaxRoationSpeed);
STARHOP_FIELD(RotatePlanet, SpeedRange);

void RotatePlanet::Start() { SpeedRange = engine::Random::Range(minRotaionSpeed, MaxRoationSpeed); }

void RotatePlanet::Update() {
    // Scaling by deltaTime ties the turn to elapsed time, not to the frame rate.
    transform().Rotate(engine::Vector3(0.0f, SpeedRange * engine::Time::deltaTime, 0.0f), engine::Space::Self);
}

}  // namespace starhop
