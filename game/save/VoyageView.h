#pragma once
// Which view of "Program" is open and which pop-ups are up, as a saved voyage
// keeps them, and how to open them again. A mini-game is never resumed
// mid-way: opening its view again starts it from its beginning, as accepting
// its event did (the event's costs were paid then, once).
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Behaviour.h"
#include "engine/world/SavedFields.h"
#include "game/minigames/DroneFight.h"
#include "game/starmap/MapPopUp.h"
#include "game/voyage/EventPop.h"

namespace starhop {

class VoyageView : public engine::Behaviour {
public:
    engine::Ref<MapPopUp> Views;
    engine::Ref<engine::Camera> ShipCamera;
    engine::Ref<engine::Camera> MapCamera;
    engine::Ref<engine::Camera> AsteroidCamera;
    engine::Ref<engine::Camera> HuntingCamera;
    engine::Ref<EventPop> AsteroidEvent;  // any event into the asteroid field
    engine::Ref<EventPop> HuntingEvent;   // any event into the hunting ground
    engine::Ref<DroneFight> Drone;
    engine::Array<engine::Ref<engine::Canvas>> Popups;

    // "map", "ship", "asteroids", "hunting" or "drone".
    std::string Current() const;
    // A mini-game's view: its start is what a save keeps of it.
    static bool InMiniGame(const std::string& view);

    engine::SavedValue Save() const;
    // "" when `saved` may be shown, otherwise what is wrong with it.
    std::string Check(const engine::SavedValue& saved) const;
    void Show(const engine::SavedValue& saved);
};

}  // namespace starhop
