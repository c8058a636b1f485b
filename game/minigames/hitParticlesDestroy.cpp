/*
 * Asks for the delayed removal once, in Start(), and needs no work per frame afterwards.
 */
#include "game/minigames/hitParticlesDestroy.h"

#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"

namespace starhop {

STARHOP_FIELD(hitParticlesDestroy, destroyHitParticlesAfterTime);

void hitParticlesDestroy::Start() { engine::Destroy(gameObject(), destroyHitParticlesAfterTime); }

}  // namespace starhop
