#pragma once
// Ties the star map to the flight: the ship flies only toward a planet that
// has been charted, and the map opens for the next hop only once the ship has
// reached the planet of the last one. Without it a hop would cost nothing, and
// a voyage could be crossed on the map alone. While a stop's pop-up is open,
// neither is offered: the stop is dealt with first. Fly is not offered while
// the ship is under way, nor Travel while the map takes no presses; when the
// map opens, Travel waits for a press to be judged, since opening the map
// switches it on whatever was chosen last (perhaps a refused planet). A hint
// line on the ship view and one on the map say which step comes next, and
// why a choice on the map was refused.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class HopGate : public engine::Behaviour {
public:
    engine::Ref<MiniMapPointanClick> Map;
    engine::Ref<engine::GameObject> Ship;
    // The stop at each hop's planet, in voyage order.
    engine::Array<engine::Ref<engine::GameObject>> PlanetStops;
    // How far before a stop's centre the ship halts in its trigger.
    float ArrivalDistance = 0.0f;
    engine::Array<engine::Ref<engine::Canvas>> Popups;
    engine::Ref<engine::Button> FlyButton;
    engine::Ref<engine::Button> TravelButton;
    engine::Array<engine::Ref<engine::Button>> MapButtons;
    engine::Ref<engine::Text> Hint;     // on the status display
    engine::Ref<engine::Text> MapHint;  // on the star map
    // Points out the planet the map's finder found.
    engine::Ref<engine::GameObject> FoundMark;
    float FoundSeconds = 4.0f;  // how long the finder's report stays

    void LateUpdate() override;

    // After MiniMapPointanClick::FindSecondPlanet: shows which planet it
    // found and whether it is now grey.
    void ReportFoundPlanet();

    // The ship is at the planet of the last hop (or home, before the first).
    bool Arrived() const;

private:
    bool mapTookPresses_ = false;  // as of the last frame
    std::string foundReport_;
    float foundLeft_ = 0.0f;
};

}  // namespace starhop
