/*
 * Projects the centre and a point one radius to the camera's right, and takes the pixel distance
 * between them as half the square's side.
 */
#include "engine/graphics/SphereOnScreen.h"

#include <algorithm>

#include "engine/world/Transform.h"

namespace engine {

std::optional<Rect> SphereOnScreen(const Camera& camera, const Vector3& centre, float radius) {
    const Vector3 middle = camera.WorldToScreenPoint(centre);
    const bool seen = middle.z >= camera.nearClipPlane && middle.z <= camera.farClipPlane &&
                      camera.pixelRect().Contains(Vector2(middle));
    if (!seen) return std::nullopt;
    const Vector3 edge = camera.WorldToScreenPoint(centre + camera.transform().right() * radius);
    const float pixels = std::max(0.0f, glm::length(Vector2(edge) - Vector2(middle)));
    // A centre at (100, 50) with 10 pixels gives {90, 40, 20, 20}.
    return Rect{middle.x - pixels, middle.y - pixels, 2.0f * pixels, 2.0f * pixels};
}

}  // namespace engine
