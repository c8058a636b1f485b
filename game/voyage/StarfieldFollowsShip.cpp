#include "game/voyage/StarfieldFollowsShip.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/graphics/Starfield.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(StarfieldFollowsShip, Factor);

void StarfieldFollowsShip::Update() {
    gameObject().RequireComponent<engine::Starfield>().speed = MovingSpeed::speed * Factor;
}

}  // namespace starhop
