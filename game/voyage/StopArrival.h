#pragma once
// What StoppingPoint and StoppingStore share: the pop-up switch and the rule
// for the ship flying into a stop.
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace starhop {

// Shows or hides the pop-up: the canvas on that object.
void ShowStopPopout(const engine::Ref<engine::GameObject>& popout, bool shown);

// The arrival rule. True when the ship has been halted and the pop-up should
// open, with the arrival cue played; a pass granted by
// MovingSpeed::Stoponplanet is used up here.
bool HaltShipAtStop(const engine::Collider& other);

}  // namespace starhop
