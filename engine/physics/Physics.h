#pragma once
// The collision world: integrates bodies, finds contact pairs that begin in
// a step, and answers ray casts.
//
// It keeps every collider's world shape from one refresh to the next, so a
// thousand colliders stay cheap: a step refreshes what moved, finds pairs
// through a uniform grid (PairGrid), and ray casts walk a bounding-volume
// tree built from the same shapes. Queries see colliders where they were at the last
// physics step or at their frame's first query, whichever came
// last; SyncTransforms picks up moves made in between. Colliders that joined
// or left are seen at once, and whether a collider takes part (enabled,
// active, not being destroyed) is always read live.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/world/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairGrid.h"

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

    // The nearest hit within maxDistance, triggers included. A ray that
    // starts inside a shape does not hit that shape; of hits at the same
    // distance the collider added last wins.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    // Reads every collider's transform now, for a query that must see moves
    // made earlier in the same frame.
    void SyncTransforms() const;

private:
    // The inputs a world shape was computed from, to see cheaply whether it
    // is still right: the transform chain's local values and the collider's
    // own size.
    struct Link {
        const Transform* transform;
        const Transform* parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Entry {
        Collider* collider;  // null once removed, until the entries are compacted
        std::uint64_t id;
        const GameObject* object;
        enum class Geometry { Sphere, Box, Other } geometry;
        bool computed = false;
        WorldShape shape;
        Vector3 center{0.0f}, extent{0.0f};  // extent: the sphere's radius in x, or the box's size
        Link self{};
        std::vector<Link> ancestors;
    };
    // Plain arrays, not vectors: GLM's indexed access is a switch.
    struct Node {
        float min[3], max[3];
        std::uint32_t first;  // a leaf's first index into treeOrder_, or an inner node's left child
        std::uint32_t count;  // primitives of a leaf; 0 for an inner node (right child is first + 1)
    };

    static bool SourceChanged(const Entry& entry);
    static void Capture(Entry& entry);
    void Refresh() const;
    void Compact() const;
    static void Consider(const Ray& ray, const WorldShape& shape, const Entry& entry, float& nearest,
                         const Entry*& best);
    void BuildTree() const;
    void RefitTree() const;
    float TreeCost() const;
    struct TreeItem {
        float min[3], max[3], centre[3];
    };
    void BuildNode(std::uint32_t index, std::uint32_t begin, std::uint32_t end,
                   const std::vector<std::uint64_t>& codes, const std::vector<TreeItem>& items) const;

    std::vector<Rigidbody*> bodies_;
    std::uint64_t nextId_ = 1;
    std::vector<std::uint64_t> touching_;  // sorted pair keys of the last step

    // The cache: mutable because queries refresh it on demand.
    // In the order colliders were added; a removed one leaves a gap (a null
    // collider) until the next compaction.
    mutable std::vector<Entry> entries_;
    mutable std::size_t gaps_ = 0;
    mutable std::size_t treeCount_ = 0;  // entries [0, treeCount_) are in the tree, later ones searched in turn
    mutable bool uncaptured_ = false;    // a collider joined since the last refresh
    // Valid; Moved: shapes changed, the tree's boxes must be refitted; Stale:
    // the entries were compacted, the tree must be built anew.
    enum class TreeState { Valid, Moved, Stale };
    mutable TreeState tree_ = TreeState::Stale;
    mutable float builtCost_ = 0.0f;  // the tree's summed box areas when it was built
    mutable long refreshedFrame_ = -1;
    // A step's taking part colliders' boxes, and the entry of each.
    std::vector<Aabb> boxes_;
    std::vector<std::uint32_t> boxEntries_;
    PairGrid grid_;
    // A step's touching pairs by key, and room to sort them in, kept from
    // step to step.
    struct Touch {
        std::uint64_t key;
        ContactBegin contact;
    };
    std::vector<Touch> touchingNow_, sorting_;
    mutable std::vector<Node> nodes_;
    mutable std::vector<std::uint32_t> treeOrder_;  // leaves' entries, in tree order
    mutable std::vector<WorldShape> treeShapes_;    // their shapes, in the same order, for locality
};

struct Physics {
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity()) {
        return PhysicsWorld::Current().Raycast(ray, hit, maxDistance);
    }
    static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }
};

}  // namespace engine
