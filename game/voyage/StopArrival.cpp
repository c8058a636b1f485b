/*
 * Holds the steps common to the stops: switching a pop-up's canvas, and deciding whether a
 * collider halts the ship.
 */
#include "game/voyage/StopArrival.h"

#include "engine/ui/Canvas.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

void ShowStopPopout(const engine::Ref<engine::GameObject>& popout, bool shown) {
    popout->RequireComponent<engine::Canvas>().enabled = shown;
}

bool HaltShipAtStop(const engine::Collider& other) {
    // Tested before the pass, so that other colliders cannot use it up.
    if (other.gameObject().tag != "Player") return false;
    if (MovingSpeed::Stoponplanet) {
        MovingSpeed::Stoponplanet = false;
        return false;
    }
    MovingSpeed::Stop();
    SoundCues::Play("arrival");
    return true;
}

}  // namespace starhop
