#include "game/starmap/DragCamera.h"

#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/StateRegistry.h"
#include "game/starmap/MapPopUp.h"

namespace starhop {

STARHOP_FIELD(DragCamera, dragSpeed);
STARHOP_FIELD(DragCamera, StarCameraPostion);
STARHOP_FIELD(DragCamera, EndCameraPostion);

namespace {

constexpr float kMapLength = 1700.0f;

bool MapIsOpen() {
    const engine::GameObject* views = engine::GameObject::Find("CameraChange");
    const MapPopUp* popUp = views ? views->GetComponent<MapPopUp>() : nullptr;
    return popUp && popUp->MiniMapOn;
}

}  // namespace

void DragCamera::Start() {
    StarCameraPostion = MiniMapCamera->transform().position();
    EndCameraPostion = StarCameraPostion - engine::Vector3(0.0f, 0.0f, kMapLength);
}

void DragCamera::LateUpdate() {
    if (!MapIsOpen()) return;

    // The limit acts before this frame's move, so a move may overshoot for
    // one frame and is snapped back at the next.
    engine::Transform& camera = MiniMapCamera->transform();
    const engine::Vector3 p = camera.position();
    if (p.z >= StarCameraPostion.z)
        camera.SetPosition(StarCameraPostion);
    else if (p.z <= EndCameraPostion.z)
        camera.SetPosition(EndCameraPostion);

    if (engine::Input::GetMouseButtonDown(0)) {
        dragOrigin = engine::Input::mousePosition();
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        // Per frame and proportional to the distance from the press point.
        const engine::Vector3 drag = engine::Input::mousePosition() - dragOrigin;
        const engine::Vector3 viewport = MiniMapCamera->ScreenToViewportPoint(drag);
        transform().Translate(engine::Vector3(0.0f, 0.0f, viewport.x * dragSpeed), engine::Space::World);
    }
}

}  // namespace starhop
