#include "game/starmap/HopGate.h"

#include <string>

#include "engine/world/StateRegistry.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(HopGate, Ship);
STARHOP_FIELD(HopGate, ArrivalDistance);

bool HopGate::Arrived() const {
    const int hops = Map->Planetpopup;
    if (hops == 0 || hops > PlanetStops.Length()) return true;
    return Ship->transform().position().z >= PlanetStops[hops - 1]->transform().position().z - ArrivalDistance;
}

void HopGate::LateUpdate() {
    bool popupOpen = false;
    for (const engine::Ref<engine::Canvas>& popup : Popups) popupOpen = popupOpen || popup->enabled;
    const bool arrived = Arrived();
    FlyButton->interactable = !popupOpen && !arrived && !MovingSpeed::Shipmoving;
    for (const engine::Ref<engine::Button>& button : MapButtons) button->interactable = !popupOpen && arrived;
    // The map decides when Travel may be pressed while it takes presses,
    // from the first press it judges after opening.
    const bool mapOpened = MiniMapPointanClick::Raycaston && !mapTookPresses_;
    if (!MiniMapPointanClick::Raycaston || mapOpened) TravelButton->interactable = false;
    mapTookPresses_ = MiniMapPointanClick::Raycaston;

    // The player sees the map's rows as columns: the voyage runs from left
    // to right, and "straight ahead" is level with the ship marker.
    const int hops = Map->Planetpopup, total = PlanetStops.Length();
    const std::string next = std::to_string(hops + 1) + " of " + std::to_string(total);
    if (hops >= total)
        MapHint->text = "Every hop is charted. Fly on to the last planet.";
    else if (!arrived)
        MapHint->text = "Hop " + std::to_string(hops) + " is charted: go to the ship and fly there.";
    else if (hops == 0)
        MapHint->text = "Hop " + next + ": tap a planet in the first column, then Travel.";
    else
        MapHint->text =
            "Hop " + next + ": tap a planet in the next column, higher or lower than the ship, then Travel.";

    const std::string planet = "planet " + std::to_string(hops);
    if (popupOpen)
        Hint->text = "";
    else if (hops == 0)
        Hint->text = "Open the star map and chart your first hop.";
    else if (!arrived)
        Hint->text = MovingSpeed::Shipmoving ? "Flying to " + planet + "..." : "Press Fly to go on to " + planet + ".";
    else
        Hint->text = "Planet " + std::to_string(hops) + " reached. Chart the next hop on the star map.";
}

}  // namespace starhop
