/*
 * Overwrites the speed of the Starfield on its own object every frame. With the default factors a
 * ship speed of 10 gives 10, or 2 under reduced motion.
 */
#include "game/voyage/StarfieldFollowsShip.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/graphics/Starfield.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/Settings.h"

namespace starhop {

STARHOP_FIELD(StarfieldFollowsShip, Factor);
STARHOP_FIELD(StarfieldFollowsShip, CalmFactor);

void StarfieldFollowsShip::Update() {
    const float calm = Settings::ReducedMotion() ? CalmFactor : 1.0f;
    gameObject().RequireComponent<engine::Starfield>().speed = MovingSpeed::speed * Factor * calm;
}

}  // namespace starhop
