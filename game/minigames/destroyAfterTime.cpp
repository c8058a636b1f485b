#include "game/minigames/destroyAfterTime.h"

#include "engine/StateRegistry.h"
#include "engine/World.h"

namespace starhop {

STARHOP_FIELD(destroyAfterTime, destroyHitParticlesAfterTime);

void destroyAfterTime::Update() { engine::Destroy(gameObject(), destroyHitParticlesAfterTime); }

}  // namespace starhop
