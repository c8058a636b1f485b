/*
 * Decides after each frame whether the player may fly or chart, and words the hints to match. The
 * map's hop count, the ship's z position and the open popups are read afresh each time, so no
 * progress is stored here.
 */
#include "scenes/HopGate.h"

#include <string>

#include "engine/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(HopGate, Ship);
STARHOP_FIELD(HopGate, ArrivalDistance);

bool HopGate::Arrived() const {
    const int hops = Map->Planetpopup;
    // With no hop charted there is nowhere to fly, so the ship counts as arrived. The upper test
    // keeps the index below within the array.
    if (hops == 0 || hops > PlanetStops.Length()) return true;
    // Hop counts start at one and stops at zero: hop 2 is PlanetStops[1]. With that stop at z 100
    // and an ArrivalDistance of 5, the ship has arrived from z 95 on.
    return Ship->transform().position().z >= PlanetStops[hops - 1]->transform().position().z - ArrivalDistance;
}

void HopGate::LateUpdate() {
    bool popupOpen = false;
    for (const engine::Ref<engine::Canvas>& popup : Popups) popupOpen = popupOpen || popup->enabled;
    const bool arrived = Arrived();
    // An open popup locks both sides; otherwise either flying or the map is available, never both.
    FlyButton->interactable = !popupOpen && !arrived;
    for (const engine::Ref<engine::Button>& button : MapButtons) button->interactable = !popupOpen && arrived;

    const int hops = Map->Planetpopup, total = PlanetStops.Length();
    const std::string next = std::to_string(hops + 1) + " of " + std::to_string(total);
    // Tested first, so a fully charted route gets this text whether or not the ship has arrived.
    if (hops >= total)
        MapHint->text = "Every hop is charted. Fly on to the last planet.";
    else if (!arrived)
        MapHint->text = "Hop " + std::to_string(hops) + " is charted: go to the ship and fly there.";
    else if (hops == 0)
        MapHint->text = "Hop " + next + ": tap a planet in the first row, then Travel. Drag sideways to look ahead.";
    else
        MapHint->text = "Hop " + next + ": tap a planet in the next row and another column, then Travel.";

    // Zero hops must be tested before arrival, since Arrived is true then and the last branch
    // would speak of planet 0.
    if (popupOpen)
        Hint->text = "";
    else if (hops == 0)
        Hint->text = "Open the star map and chart your first hop.";
    else if (!arrived)
        Hint->text = "Fly on to planet " + std::to_string(hops) + ".";
    else
        Hint->text = "Planet " + std::to_string(hops) + " reached. Chart the next hop on the star map.";
}

}  // namespace starhop
