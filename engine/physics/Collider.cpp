/*
 * Turns colliders into world-space shapes and answers two questions about them: whether two shapes
 * overlap, and how far along a ray a shape is first met. A collider joins the physics world when
 * attached and leaves it when detached. The tests work on WorldShape alone, so they need no
 * transform and depend on its axes being unit length and at right angles.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/world/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::Attached() { PhysicsWorld::Current().Add(this); }
void Collider::Detached() { PhysicsWorld::Current().Remove(this); }

namespace {

// The collider's centre in the world. Objects without a parent, the common
// case, skip building matrices.
Vector3 WorldCenter(const Transform& t, const Vector3& center) {
    // Without a parent the local values are the world values, applied as scale, then rotation,
    // then position. A centre of (1, 0, 0) at scale 2, turned 90 degrees about z at position (5,
    // 0, 0), lands on (5, 2, 0).
    if (t.parent()) return t.TransformPoint(center);
    return t.localPosition + t.localRotation * (t.localScale * center);
}

}  // namespace

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = WorldCenter(t, center);
    // A sphere stays a sphere under uneven scale, so the largest axis decides: radius 0.5 at scale
    // (1, 3, 2) gives 1.5. The scale was made positive above because a mirrored object has
    // negative factors.
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
    shape.bounds = {shape.center - Vector3(shape.radius), shape.center + Vector3(shape.radius)};
    return shape;
}

WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = WorldCenter(t, center);
    shape.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
    shape.axes[0] = rotation * Vector3(1, 0, 0);
    shape.axes[1] = rotation * Vector3(0, 1, 0);
    shape.axes[2] = rotation * Vector3(0, 0, 1);
    Vector3 reach(0.0f);
    // Each box axis adds its share to the world axes, which gives the tightest upright bounds. A
    // unit cube turned 45 degrees about y reaches about 0.71 in x and z, and 0.5 in y.
    for (int k = 0; k < 3; ++k) reach += glm::abs(shape.axes[k]) * shape.halfExtents[k];
    shape.bounds = {shape.center - reach, shape.center + reach};
    return shape;
}

namespace {

Vector3 ClosestPointOnBox(const WorldShape& box, const Vector3& point) {
    const Vector3 d = point - box.center;
    Vector3 closest = box.center;
    for (int k = 0; k < 3; ++k) {
        // Measures the point along each box axis and stops at the faces. A point inside comes back
        // unchanged, so a sphere centred in the box has distance zero and overlaps.
        const float along = std::clamp(glm::dot(d, box.axes[k]), -box.halfExtents[k], box.halfExtents[k]);
        closest += box.axes[k] * along;
    }
    return closest;
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Vector3 between = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near zero, which gives no direction to test and
        // would spoil the division below.
        if (length < 1e-6f) return false;
        const Vector3 n = axis / length;
        float ra = 0.0f, rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::fabs(glm::dot(a.axes[k], n));
            rb += b.halfExtents[k] * std::fabs(glm::dot(b.axes[k], n));
        }
        // Strictly greater, so boxes that just touch count as overlapping, as the sphere tests
        // also have it.
        return std::fabs(glm::dot(between, n)) > ra + rb;
    };
    // The six face directions come first, then the nine edge pairs; one gap is enough to answer
    // no.
    for (int k = 0; k < 3; ++k)
        if (separated(a.axes[k]) || separated(b.axes[k])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        const Vector3 d = a.center - b.center;
        const float reach = a.radius + b.radius;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    const WorldShape& sphere = a.kind == Kind::Sphere ? a : b;
    const WorldShape& box = a.kind == Kind::Sphere ? b : a;
    const Vector3 d = ClosestPointOnBox(box, sphere.center) - sphere.center;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

std::optional<float> RayHitDistance(const Ray& ray, const WorldShape& shape) {
    if (shape.kind == WorldShape::Kind::Sphere) {
        const Vector3 m = ray.origin - shape.center;
        // The ray's direction must have unit length, as the quadratic leaves out its squared
        // length. From 5 units before the centre of a sphere of radius 1, b is -5, c is 24 and the
        // hit is at 4.
        const float b = glm::dot(m, ray.direction);
        const float c = glm::dot(m, m) - shape.radius * shape.radius;
        if (c <= 0.0f) return std::nullopt;  // starts inside: not a hit, as in classic engines
        // From outside, a ray heading away from the centre cannot meet the sphere.
        if (b > 0.0f) return std::nullopt;
        const float discriminant = b * b - c;
        if (discriminant < 0.0f) return std::nullopt;
        return -b - std::sqrt(discriminant);
    }
    // Slabs in the box's own frame.
    const Vector3 d = ray.origin - shape.center;
    // Starting enter at 0 rules out a box behind the origin: its leave is negative, so enter
    // exceeds it.
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        const float origin = glm::dot(d, shape.axes[k]);
        const float along = glm::dot(ray.direction, shape.axes[k]);
        const float h = shape.halfExtents[k];
        if (std::fabs(origin) > h) inside = false;
        // A ray parallel to these faces never crosses them, so only its starting place decides,
        // and the division is avoided.
        if (std::fabs(along) < 1e-9f) {
            if (std::fabs(origin) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - origin) / along, t2 = (h - origin) / along;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    // A start inside or on the surface is no hit, matching the sphere case.
    if (inside) return std::nullopt;
    return enter;
}

}  // namespace engine
