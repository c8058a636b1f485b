#pragma once
// The collision world: integrates bodies, finds contact pairs that begin in
// a step, and answers ray casts.
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    float distance = 0.0f;
    GameObject& gameObject() const { return collider->gameObject(); }
};

// A pair that began touching in this step.
struct ContactBegin {
    Collider* a;
    Collider* b;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void Clear();

    // Moves bodies by velocity × dt, then returns the pairs that touch now and
    // did not touch in the previous step, in a stable order.
    std::vector<ContactBegin> Step(float dt);

    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

private:
    struct Entry {
        Collider* collider;
        std::uint64_t id;
    };
    std::vector<Entry> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::uint64_t nextId_ = 1;
    std::unordered_set<std::uint64_t> touching_;  // pair keys of the last step
};

struct Physics {
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity()) {
        return PhysicsWorld::Current().Raycast(ray, hit, maxDistance);
    }
};

}  // namespace engine
