#pragma once
#include "engine/physics/Ray.h"

namespace engine {

// An infinite plane through `point` with unit `normal`.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // signed distance of the origin along -normal

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& point)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}

    // True when the ray meets the plane in front of its origin; `enter` is the
    // distance along the ray (0 when parallel, negative when behind).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
