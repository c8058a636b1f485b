#include "game/starmap/HopGate.h"

#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(HopGate, Ship);
STARHOP_FIELD(HopGate, ArrivalDistance);

namespace {

// The range rule's refusals, in the player's words.
std::string Refusal(const std::string& verdict, const std::string& line, const std::string& aside) {
    if (verdict == "Too far away") return "Too far: the ship reaches only the next " + line + ".";
    if (verdict == "Too close") return "Too close: pick a planet in the next " + line + ", not this one or behind.";
    if (verdict == "On the Z axis") return "Same lane as the ship: pick a planet " + aside + ".";
    if (verdict == "Already on planet") return "The ship is already at that planet.";
    return verdict;
}

}  // namespace

void HopGate::ReportFoundPlanet() {
    const engine::Ref<engine::GameObject>& found = Map->FoundPlanet();
    if (!found) {
        foundReport_ = "There is no planet on the map to find.";
    } else {
        const auto* renderer = found->GetComponent<engine::MeshRenderer>();
        const bool grey = renderer && renderer->sharedMaterial == Map->GreyPlanet;
        foundReport_ = found->name + (grey ? " is greyed out: visited or passed by." : " is still open to the voyage.");
        if (FoundMark) {
            const engine::Vector3 at = found->transform().position();
            FoundMark->transform().SetPosition({at.x, FoundMark->transform().position().y, at.z});
            FoundMark->SetActive(true);
        }
    }
    foundLeft_ = FoundSeconds;
}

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
    // A refusal told before the map was left is old news when it opens again.
    if (mapOpened) {
        Map->Verdict.clear();
        Map->LastPressed = nullptr;
    }
    mapTookPresses_ = MiniMapPointanClick::Raycaston;
    if (FoundMark && foundLeft_ <= 0.0f) FoundMark->SetActive(false);

    // The player sees the map's rows across the voyage: as columns on a wide
    // screen, where the voyage runs from left to right, and as rows on a tall
    // one, where it runs up; "straight ahead" is level with the ship marker.
    const bool wide = engine::Screen::width >= engine::Screen::height;
    const std::string line = wide ? "column" : "row";
    const std::string aside = wide ? "higher or lower than the ship" : "left or right of the ship";
    const int hops = Map->Planetpopup, total = PlanetStops.Length();
    const std::string next = std::to_string(hops + 1) + " of " + std::to_string(total);
    foundLeft_ -= engine::Time::unscaledDeltaTime;
    if (foundLeft_ > 0.0f && MiniMapPointanClick::Raycaston)
        MapHint->text = foundReport_;
    else if (hops >= total)
        MapHint->text = "Every hop is charted. Fly on to the last planet.";
    else if (!arrived)
        MapHint->text = "Hop " + std::to_string(hops) + " is charted: go to the ship and fly there.";
    else if (MiniMapPointanClick::Raycaston && Map->LastPressed && Map->LastPressed == Map->BlackCover)
        MapHint->text = "That space is uncharted: the ship reaches only the next " + line + ".";
    else if (MiniMapPointanClick::Raycaston && !Map->Verdict.empty())
        MapHint->text = Refusal(Map->Verdict, line, aside);
    else if (hops == 0)
        MapHint->text = "Hop " + next + ": tap a planet in the first " + line + ", then Travel.";
    else
        MapHint->text = "Hop " + next + ": tap a planet in the next " + line + ", " + aside + ", then Travel.";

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
