#include "game/starmap/DragCamera.h"

#include <cmath>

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

float Sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

// The screen axis along which the voyage (-z) runs, rounded to the nearer of
// across and up: (1, 0) for an unturned map camera, (0, 1) for one turned so
// that the voyage runs up the screen.
engine::Vector2 VoyageOnScreen(const engine::Camera& camera) {
    const engine::Vector3 at = camera.transform().position();
    const engine::Vector3 from = camera.WorldToScreenPoint(engine::Vector3(at.x, 0.0f, at.z));
    const engine::Vector3 to = camera.WorldToScreenPoint(engine::Vector3(at.x, 0.0f, at.z - 1.0f));
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (std::abs(dx) >= std::abs(dy)) return {Sign(dx), 0.0f};
    return {0.0f, Sign(dy)};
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
        // Per frame and proportional to the distance from the press point,
        // measured along the way the voyage runs on screen: a drag that way
        // (rightward in a wide window) moves the camera back toward +z.
        const engine::Vector3 drag = engine::Input::mousePosition() - dragOrigin;
        const engine::Vector2 ahead = VoyageOnScreen(*MiniMapCamera);
        const engine::Vector3 viewport = MiniMapCamera->ScreenToViewportPoint(engine::Vector3(
            drag.x * std::abs(ahead.x), drag.y * std::abs(ahead.y), 0.0f));
        const float along = viewport.x * Sign(ahead.x) + viewport.y * Sign(ahead.y);
        transform().Translate(engine::Vector3(0.0f, 0.0f, along * dragSpeed), engine::Space::World);
    }
}

}  // namespace starhop
