#pragma once
// Switches between the ship view and the star map, and from the hunting
// ground to the map, keeping the ship and the map's presses in step with the
// open view. The game opens on the map.
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace starhop {

class MapPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> ShipCamera;
    engine::Ref<engine::Camera> MapCamera;
    engine::Ref<engine::Canvas> Playerstats;  // the status display of the ship view
    engine::Ref<engine::Camera> HuntingCamera;
    bool MiniMapOn = false;  // the map is the open view
    engine::Ref<engine::Button> MiniMapTravel;

    void Start() override;

    void MapCameraChange();
    void ShipCameraChange();
    void HuntingCameraChange();
};

}  // namespace starhop
