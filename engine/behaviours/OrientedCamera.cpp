/*
 * Chooses a rotation and view area by window shape, then sizes the camera so that the whole area
 * fits.
 */
#include "engine/behaviours/OrientedCamera.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/world/GameObject.h"

namespace engine {

void OrientedCamera::Awake() { Apply(); }

void OrientedCamera::LateUpdate() { Apply(); }

void OrientedCamera::Apply() {
    const View& view = Screen::width >= Screen::height ? Landscape : Portrait;
    transform().localRotation = view.rotation;
    Camera& camera = gameObject().RequireComponent<Camera>();
    // For half extents 8 by 3 at aspect 2, width needs 8 / 2 = 4, which wins over 3.
    camera.orthographicSize = std::max(view.halfHeight, view.halfWidth / camera.aspect());
}

}  // namespace engine
