#include "game/starmap/RotatePlanet2.h"

#include "engine/Random.h"
#include "engine/StateRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace starhop {

STARHOP_FIELD(RotatePlanet2, minRotaionSpeed);
STARHOP_FIELD(RotatePlanet2, MaxRoationSpeed);
STARHOP_FIELD(RotatePlanet2, SpeedRange);

void RotatePlanet2::Start() { SpeedRange = engine::Random::Range(minRotaionSpeed, MaxRoationSpeed); }

void RotatePlanet2::Update() {
    transform().Rotate(engine::Vector3(0.0f, 0.0f, SpeedRange * engine::Time::deltaTime), engine::Space::Self);
}

}  // namespace starhop
