#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool Participates(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return collider.enabled && !object.destroyPending() && object.activeInHierarchy();
}

std::uint64_t PairKey(std::uint64_t a, std::uint64_t b) {
    if (a > b) std::swap(a, b);
    return (a << 32) | (b & 0xffffffffULL);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider* collider) { colliders_.push_back({collider, nextId_++}); }

void PhysicsWorld::Remove(Collider* collider) {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [&](const Entry& e) { return e.collider == collider; }),
                     colliders_.end());
}

void PhysicsWorld::AddBody(Rigidbody* body) { bodies_.push_back(body); }

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsWorld::Clear() {
    colliders_.clear();
    bodies_.clear();
    touching_.clear();
}

std::vector<ContactBegin> PhysicsWorld::Step(float dt) {
    for (Rigidbody* body : bodies_) {
        GameObject& object = body->gameObject();
        if (!body->enabled || body->isKinematic || object.destroyPending() || !object.activeInHierarchy())
            continue;
        object.transform().SetPosition(object.transform().position() + body->velocity * dt);
    }

    struct Candidate {
        const Entry* entry;
        WorldShape shape;
    };
    std::vector<Candidate> live;
    live.reserve(colliders_.size());
    for (const Entry& entry : colliders_)
        if (Participates(*entry.collider)) live.push_back({&entry, entry.collider->ComputeWorldShape()});

    // Sweep and prune along x.
    std::sort(live.begin(), live.end(), [](const Candidate& a, const Candidate& b) {
        return a.shape.bounds.min.x < b.shape.bounds.min.x;
    });
    std::unordered_set<std::uint64_t> touching;
    std::vector<std::pair<std::uint64_t, ContactBegin>> begun;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            if (live[j].shape.bounds.min.x > live[i].shape.bounds.max.x) break;
            if (&live[i].entry->collider->gameObject() == &live[j].entry->collider->gameObject()) continue;
            if (!live[i].shape.bounds.Overlaps(live[j].shape.bounds)) continue;
            if (!ShapesOverlap(live[i].shape, live[j].shape)) continue;
            const std::uint64_t key = PairKey(live[i].entry->id, live[j].entry->id);
            touching.insert(key);
            if (!touching_.count(key)) {
                const bool iFirst = live[i].entry->id < live[j].entry->id;
                const Candidate& first = iFirst ? live[i] : live[j];
                const Candidate& second = iFirst ? live[j] : live[i];
                begun.push_back({key, {first.entry->collider, second.entry->collider}});
            }
        }
    }
    touching_.swap(touching);
    std::sort(begun.begin(), begun.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ContactBegin> result;
    result.reserve(begun.size());
    for (const auto& [key, contact] : begun) result.push_back(contact);
    return result;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    bool found = false;
    float nearest = maxDistance;
    for (const Entry& entry : colliders_) {
        if (!Participates(*entry.collider)) continue;
        const WorldShape shape = entry.collider->ComputeWorldShape();
        const std::optional<float> distance = RayHitDistance(ray, shape);
        if (distance && *distance <= nearest) {
            nearest = *distance;
            hit = {entry.collider, ray.GetPoint(*distance), *distance};
            found = true;
        }
    }
    return found;
}

}  // namespace engine
