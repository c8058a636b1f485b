#pragma once
// Where a sphere in the world shows on the screen through a camera: the
// square round the disc it covers, in pixels from the bottom left. Nothing
// when its centre lies outside what the camera sees: nearer than its near
// plane, beyond its far one, or off its part of the screen. A perspective
// camera's disc is taken as wide as the sphere's radius across the view at
// its centre's depth.
#include <optional>

#include "engine/graphics/Camera.h"

namespace engine {

std::optional<Rect> SphereOnScreen(const Camera& camera, const Vector3& centre, float radius);

}  // namespace engine
