/*
 * Sizes the camera at Awake and at each LateUpdate so that an area of HalfWidth by HalfHeight
 * stays in view whatever the window's shape.
 */
#include "scenes/OrthographicFit.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(OrthographicFit, HalfWidth);
STARHOP_FIELD(OrthographicFit, HalfHeight);

void OrthographicFit::Awake() { Fit(); }

void OrthographicFit::LateUpdate() { Fit(); }

void OrthographicFit::Fit() {
    engine::Camera& camera = gameObject().RequireComponent<engine::Camera>();
    // The size is half the view's height, so half a width needs dividing by the aspect. For 8 by
    // 5, an aspect of 2 gives max(5, 4) = 5, and an aspect of 0.5 gives 16.
    camera.orthographicSize = std::max(HalfHeight, HalfWidth / camera.aspect());
}

}  // namespace starhop
