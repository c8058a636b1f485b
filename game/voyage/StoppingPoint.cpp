/*
 * Opens its pop-up only when HaltShipAtStop reports a halt, so a ship let through sees none.
 */
#include "game/voyage/StoppingPoint.h"

#include "engine/world/StateRegistry.h"
#include "game/voyage/StopArrival.h"

namespace starhop {

STARHOP_FIELD(StoppingPoint, StorePopout);

void StoppingPoint::Start() { ShowStopPopout(StorePopout, false); }

void StoppingPoint::OnTriggerEnter(engine::Collider& other) {
    if (HaltShipAtStop(other)) StorePopup();
}

void StoppingPoint::StorePopup() { ShowStopPopout(StorePopout, true); }

// Only hides the canvas; the ship is not set moving here.
void StoppingPoint::StorePopdown() { ShowStopPopout(StorePopout, false); }

}  // namespace starhop
