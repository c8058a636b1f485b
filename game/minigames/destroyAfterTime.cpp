/*
 * Asks for the delayed removal from Update(), so the delay starts counting at the first update.
 */
#include "game/minigames/destroyAfterTime.h"

#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"

namespace starhop {

STARHOP_FIELD(destroyAfterTime, destroyHitParticlesAfterTime);

void destroyAfterTime::Update() { engine::Destroy(gameObject(), destroyHitParticlesAfterTime); }

}  // namespace starhop
