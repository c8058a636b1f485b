/*
 * Leaves the arrival decision to HaltShipAtStop and only switches its own pop-up, hidden from
 * Start until a halt.
 */
#include "game/voyage/StoppingStore.h"

#include "engine/world/StateRegistry.h"
#include "game/voyage/StopArrival.h"

namespace starhop {

STARHOP_FIELD(StoppingStore, StorePopout);

void StoppingStore::Start() { ShowStopPopout(StorePopout, false); }

void StoppingStore::OnTriggerEnter(engine::Collider& other) {
    if (HaltShipAtStop(other)) StorePopup();
}

void StoppingStore::StorePopup() { ShowStopPopout(StorePopout, true); }

// Closing does not restart the ship.
void StoppingStore::StorePopdown() { ShowStopPopout(StorePopout, false); }

}  // namespace starhop
