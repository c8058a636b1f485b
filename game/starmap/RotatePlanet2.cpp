/*
 * Draws one spin speed in Start and applies it about the object's own z axis in Update.
 */
#include "game/starmap/RotatePlanet2.h"

#include "engine/core/Random.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/Transform.h"

namespace starhop {

STARHOP_FIELD(RotatePlanet2, minRotaionSpeed);
STARHOP_FIELD(RotatePlanet2, MaxRoationSpeed);
STARHOP_FIELD(RotatePlanet2, SpeedRange);

// Bounds of 10 and 13 can give 10, 11 or 12, and the planet then keeps that speed.
void RotatePlanet2::Start() { SpeedRange = engine::Random::Range(minRotaionSpeed, MaxRoationSpeed); }

void RotatePlanet2::Update() {
    transform().Rotate(engine::Vector3(0.0f, 0.0f, SpeedRange * engine::Time::deltaTime), engine::Space::Self);
}

}  // namespace starhop
