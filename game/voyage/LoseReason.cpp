/*
 * While the lose canvas is enabled, the first LateUpdate picks the text and plays the sound once;
 * a frame with it disabled re-arms both.
 */
#include "game/voyage/LoseReason.h"

#include "game/voyage/CrewDeaths.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

void LoseReason::LateUpdate() {
    if (!Lose->enabled) {
        told_ = false;
        return;
    }
    if (told_) return;
    told_ = true;
    const bool dry = ShipStats::Fuel <= 0.0f;
    const bool crewLost = CrewDeaths::Both();
    Reason->text = dry && crewLost ? Both : dry ? NoFuel : NoCrew;
    SoundCues::Play("lost");
}

}  // namespace starhop
