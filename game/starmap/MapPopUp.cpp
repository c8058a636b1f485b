#include "game/starmap/MapPopUp.h"

#include "engine/world/StateRegistry.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(MapPopUp, MiniMapOn);

void MapPopUp::Start() { MapCameraChange(); }

void MapPopUp::MapCameraChange() {
    MapCamera->enabled = true;
    ShipCamera->enabled = false;
    Playerstats->enabled = false;
    MovingSpeed::Stop();
    MiniMapPointanClick::Raycaston = true;
    MiniMapOn = true;
    MiniMapTravel->interactable = true;
}

// Leaves the ship where it is: Resume() sets it going.
void MapPopUp::ShipCameraChange() {
    ShipCamera->enabled = true;
    MapCamera->enabled = false;
    Playerstats->enabled = true;
    MiniMapPointanClick::Raycaston = false;
    MiniMapOn = false;
    MiniMapTravel->interactable = false;
}

// The map view as MapCameraChange() opens it, but with MiniMapTravel left off.
void MapPopUp::HuntingCameraChange() {
    HuntingCamera->enabled = false;
    MapCameraChange();
    MovingSpeed::Stop();
    MiniMapPointanClick::Raycaston = true;
    MiniMapOn = true;
    MiniMapTravel->interactable = false;
}

}  // namespace starhop
