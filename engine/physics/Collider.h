#pragma once
// Collision shapes. A trigger reports OnTriggerEnter and lets things pass; a
// solid collider reports OnCollisionEnter. Contact pairs are found in every
// physics step by the PhysicsWorld.
#include <cstddef>
#include <optional>

#include "engine/world/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class GameObject;

struct Aabb {
    Vector3 min{0.0f}, max{0.0f};
};

// A collider's shape in world space, computed once per step.
struct WorldShape {
    enum class Kind { Sphere, Box } kind = Kind::Sphere;
    Vector3 center{0.0f};
    float radius = 0.0f;           // sphere
    Vector3 halfExtents{0.0f};     // box, along its own axes
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box
    Aabb bounds;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0.0f};

    virtual WorldShape ComputeWorldShape() const = 0;
    void Attached() override;
    void Detached() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    friend class PhysicsWorld;
    std::size_t physicsSlot_ = 0;  // where the world keeps this collider, so leaving needs no search
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    WorldShape ComputeWorldShape() const override;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};
    WorldShape ComputeWorldShape() const override;
};

// Shape tests shared by contacts and ray casts.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// Distance along the ray to the first point of the shape, if the ray meets it.
std::optional<float> RayHitDistance(const Ray& ray, const WorldShape& shape);

// What OnCollisionEnter receives: the other object and its collider.
struct Collision {
    Collider* collider = nullptr;
    GameObject& gameObject() const { return collider->gameObject(); }
};

}  // namespace engine
