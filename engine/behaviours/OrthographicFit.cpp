/*
 * Recomputes the camera's size from its current aspect on waking and after every frame's updates.
 */
#include "engine/behaviours/OrthographicFit.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"

namespace engine {

STARHOP_FIELD(OrthographicFit, HalfWidth);
STARHOP_FIELD(OrthographicFit, HalfHeight);

void OrthographicFit::Awake() { Fit(); }

void OrthographicFit::LateUpdate() { Fit(); }

void OrthographicFit::Fit() {
    Camera& camera = gameObject().RequireComponent<Camera>();
    // For half extents 8 by 5, aspect 2 gives max(5, 4) = 5 and aspect 0.5 gives 16.
    camera.orthographicSize = std::max(HalfHeight, HalfWidth / camera.aspect());
}

}  // namespace engine
