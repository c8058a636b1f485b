/*
 * Sets the speed of the Starfield on the same object to the shared moving speed times Factor at
 * each Update: a speed of 10 with a Factor of 0.5 gives 5.
 */
#include "scenes/StarfieldFollowsShip.h"

#include "engine/GameObject.h"
#include "engine/StateRegistry.h"
#include "engine/Starfield.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(StarfieldFollowsShip, Factor);

void StarfieldFollowsShip::Update() {
    gameObject().RequireComponent<engine::Starfield>().speed = MovingSpeed::speed * Factor;
}

}  // namespace starhop
