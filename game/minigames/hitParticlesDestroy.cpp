#include "game/minigames/hitParticlesDestroy.h"

#include "engine/StateRegistry.h"
#include "engine/World.h"

namespace starhop {

STARHOP_FIELD(hitParticlesDestroy, destroyHitParticlesAfterTime);

void hitParticlesDestroy::Start() { engine::Destroy(gameObject(), destroyHitParticlesAfterTime); }

}  // namespace starhop
