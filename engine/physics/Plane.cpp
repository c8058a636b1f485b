/*
 * Solves dot(origin + t * direction, normal) + distance = 0 for t: from (0, 5, 0) straight down
 * onto y = 0, t is 5.
 */
#include "engine/physics/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float originDistance = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = originDistance / along;
    return enter > 0.0f;
}

}  // namespace engine
