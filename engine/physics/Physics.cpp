#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/world/GameObject.h"
#include "engine/time/Time.h"
#include "engine/physics/RadixSort.h"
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

bool SameLocal(const Transform& t, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return t.localPosition == position && t.localRotation == rotation && t.localScale == scale;
}

// A ray prepared for slab tests against the tree's boxes. A direction
// component of zero gives an infinite inverse, and an origin exactly on such
// a slab's face then gives NaN, which may keep the box or drop it: either is
// safe, as the padding below keeps every shape off its box's faces.
struct SlabRay {
    float origin[3], inverse[3];

    explicit SlabRay(const Ray& ray)
        : origin{ray.origin.x, ray.origin.y, ray.origin.z},
          inverse{1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z} {}

    // The distance at which the ray enters the box, if it does so by `limit`.
    bool Enters(const float* min, const float* max, float limit, float& enter) const {
        float lo = 0.0f, hi = limit;
        for (int k = 0; k < 3; ++k) {
            const float t1 = (min[k] - origin[k]) * inverse[k];
            const float t2 = (max[k] - origin[k]) * inverse[k];
            lo = std::max(lo, std::min(t1, t2));
            hi = std::min(hi, std::max(t1, t2));
        }
        enter = lo;
        return lo <= hi;
    }
};

// Tree boxes are padded a little, so that rounding in the slab test never
// loses a hit that the exact shape test would find at a box's edge.
Aabb Padded(const Aabb& box) {
    const Vector3 reach = glm::max(glm::abs(box.min), glm::abs(box.max));
    const Vector3 pad = (Vector3(1.0f) + reach) * 1e-5f;
    return {box.min - pad, box.max + pad};
}

constexpr std::uint32_t kLeafSize = 2;
// Gaps and newcomers tolerated before the entries are compacted or the tree rebuilt.
constexpr std::size_t kSlack = 16;

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    // Never destroyed: objects in the world (a static destroyed in its own
    // order at exit) leave the physics as they go, so it must outlive them.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

void PhysicsWorld::Add(Collider* collider) {
    Entry entry;
    entry.collider = collider;
    entry.id = nextId_++;
    entry.object = &collider->gameObject();
    entry.geometry = dynamic_cast<SphereCollider*>(collider) ? Entry::Geometry::Sphere
                     : dynamic_cast<BoxCollider*>(collider) ? Entry::Geometry::Box
                                                            : Entry::Geometry::Other;
    collider->physicsSlot_ = entries_.size();
    entries_.push_back(std::move(entry));
    uncaptured_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
    // The entry stays as a gap, so that the tree keeps its
    // indices; gaps are dropped once there are enough of them.
    const std::size_t slot = collider->physicsSlot_;
    if (slot < entries_.size() && entries_[slot].collider == collider) {
        entries_[slot].collider = nullptr;
        ++gaps_;
    }
}

void PhysicsWorld::AddBody(Rigidbody* body) { bodies_.push_back(body); }

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsWorld::Clear() {
    bodies_.clear();
    touching_.clear();
    entries_.clear();
    nodes_.clear();
    treeOrder_.clear();
    treeShapes_.clear();
    gaps_ = 0;
    treeCount_ = 0;
    uncaptured_ = false;
    tree_ = TreeState::Stale;
    refreshedFrame_ = -1;
}

bool PhysicsWorld::SourceChanged(const Entry& entry) {
    if (!entry.computed || entry.geometry == Entry::Geometry::Other) return true;
    const Collider& collider = *entry.collider;
    if (collider.center != entry.center) return true;
    if (entry.geometry == Entry::Geometry::Sphere) {
        if (static_cast<const SphereCollider&>(collider).radius != entry.extent.x) return true;
    } else if (static_cast<const BoxCollider&>(collider).size != entry.extent) {
        return true;
    }
    const Transform& own = entry.object->transform();
    if (own.parent() != entry.self.parent || !SameLocal(own, entry.self.position, entry.self.rotation, entry.self.scale))
        return true;
    for (const Link& link : entry.ancestors)
        if (link.transform->parent() != link.parent ||
            !SameLocal(*link.transform, link.position, link.rotation, link.scale))
            return true;
    return false;
}

void PhysicsWorld::Capture(Entry& entry) {
    const Collider& collider = *entry.collider;
    entry.shape = collider.ComputeWorldShape();
    entry.computed = true;
    entry.center = collider.center;
    if (entry.geometry == Entry::Geometry::Sphere)
        entry.extent = Vector3(static_cast<const SphereCollider&>(collider).radius, 0.0f, 0.0f);
    else if (entry.geometry == Entry::Geometry::Box)
        entry.extent = static_cast<const BoxCollider&>(collider).size;
    auto link = [](const Transform& t) {
        return Link{&t, t.parent(), t.localPosition, t.localRotation, t.localScale};
    };
    const Transform& own = entry.object->transform();
    entry.self = link(own);
    entry.ancestors.clear();
    for (const Transform* t = own.parent(); t; t = t->parent()) entry.ancestors.push_back(link(*t));
}

void PhysicsWorld::Compact() const {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.collider; }),
                   entries_.end());
    for (std::size_t k = 0; k < entries_.size(); ++k) entries_[k].collider->physicsSlot_ = k;
    gaps_ = 0;
    treeCount_ = 0;
    tree_ = TreeState::Stale;
}

void PhysicsWorld::Refresh() const {
    if (gaps_ > std::max<std::size_t>(kSlack, entries_.size() / 4)) Compact();
    bool treeMoved = false;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        Entry& entry = entries_[k];
        if (!entry.collider || !SourceChanged(entry)) continue;
        Capture(entry);
        treeMoved |= k < treeCount_;
    }
    if (treeMoved && tree_ == TreeState::Valid) tree_ = TreeState::Moved;
    uncaptured_ = false;
    refreshedFrame_ = Time::frameCount;
}

void PhysicsWorld::SyncTransforms() const { Refresh(); }

std::vector<ContactBegin> PhysicsWorld::Step(float dt) {
    for (Rigidbody* body : bodies_) {
        GameObject& object = body->gameObject();
        if (!body->enabled || body->isKinematic || object.destroyPending() || !object.activeInHierarchy())
            continue;
        object.transform().SetPosition(object.transform().position() + body->velocity * dt);
    }
    Refresh();

    // Candidate pairs by their boxes, then the shapes themselves.
    boxes_.clear();
    boxEntries_.clear();
    for (std::uint32_t k = 0; k < entries_.size(); ++k) {
        const Entry& entry = entries_[k];
        if (!entry.collider || !Participates(*entry.collider)) continue;
        boxes_.push_back(entry.shape.bounds);
        boxEntries_.push_back(k);
    }
    std::vector<Touch>& touching = touchingNow_;
    touching.clear();
    for (const auto& [first, second] : grid_.Overlaps(boxes_)) {
        const Entry& a = entries_[boxEntries_[first]];
        const Entry& b = entries_[boxEntries_[second]];
        if (a.object == b.object || !ShapesOverlap(a.shape, b.shape)) continue;
        const bool aFirst = a.id < b.id;
        touching.push_back({PairKey(a.id, b.id), aFirst ? ContactBegin{a.collider, b.collider}
                                                        : ContactBegin{b.collider, a.collider}});
    }
    RadixSortByKey(touching, sorting_, [](const Touch& touch) { return touch.key; });

    // Begun pairs are those touching now and not in the last step, in key order.
    std::vector<ContactBegin> begun;
    std::vector<std::uint64_t> keys;
    keys.reserve(touching.size());
    auto last = touching_.begin();
    for (const Touch& touch : touching) {
        keys.push_back(touch.key);
        while (last != touching_.end() && *last < touch.key) ++last;
        if (last == touching_.end() || *last != touch.key) begun.push_back(touch.contact);
    }
    touching_.swap(keys);
    return begun;
}

namespace {

float HalfArea(const float* min, const float* max) {
    const float x = max[0] - min[0], y = max[1] - min[1], z = max[2] - min[2];
    return x * y + y * z + z * x;
}

// A box grown to hold others.
struct Bounds {
    float min[3], max[3];
    Bounds() {
        for (int k = 0; k < 3; ++k) {
            min[k] = std::numeric_limits<float>::infinity();
            max[k] = -std::numeric_limits<float>::infinity();
        }
    }
    // Written to become min/max instructions, not branches.
    void Grow(const float* otherMin, const float* otherMax) {
        for (int k = 0; k < 3; ++k) {
            const float lo = otherMin[k], hi = otherMax[k];
            min[k] = lo < min[k] ? lo : min[k];
            max[k] = hi > max[k] ? hi : max[k];
        }
    }
};

// A path down the tree splits on each of the 30 bits of a Morton code at most
// once, then halves runs of equal codes: with fewer than 2^32 colliders no
// path is longer than 62 nodes.
constexpr int kRayStack = 30 + 32 + 2;

}  // namespace

void PhysicsWorld::BuildNode(std::uint32_t index, std::uint32_t begin, std::uint32_t end,
                             const std::vector<std::uint64_t>& codes, const std::vector<TreeItem>& items) const {
    Node& node = nodes_[index];
    if (end - begin <= kLeafSize) {
        Bounds bounds;
        for (std::uint32_t n = begin; n < end; ++n) bounds.Grow(items[treeOrder_[n]].min, items[treeOrder_[n]].max);
        std::copy(bounds.min, bounds.min + 3, node.min);
        std::copy(bounds.max, bounds.max + 3, node.max);
        node.first = begin;
        node.count = end - begin;
        return;
    }
    // Split where the highest bit that differs across the range changes, so
    // that each half is one cell of an octree-like grid; equal codes halve.
    std::uint32_t middle = begin + (end - begin) / 2;
    const std::uint64_t first = codes[begin] >> 32, last = codes[end - 1] >> 32;
    if (first != last) {
        const int bit = 63 - std::countl_zero(first ^ last);
        const std::uint64_t mask = ~0ULL << bit;
        middle = static_cast<std::uint32_t>(
            std::partition_point(codes.begin() + begin, codes.begin() + end,
                                 [&](std::uint64_t code) { return ((code >> 32) & mask) == (first & mask); }) -
            codes.begin());
    }
    const std::uint32_t left = static_cast<std::uint32_t>(nodes_.size());
    nodes_.resize(left + 2);
    BuildNode(left, begin, middle, codes, items);
    BuildNode(left + 1, middle, end, codes, items);
    Node& built = nodes_[index];
    Bounds bounds;
    bounds.Grow(nodes_[left].min, nodes_[left].max);
    bounds.Grow(nodes_[left + 1].min, nodes_[left + 1].max);
    std::copy(bounds.min, bounds.min + 3, built.min);
    std::copy(bounds.max, bounds.max + 3, built.max);
    built.first = left;
    built.count = 0;
}

namespace {

// Spreads the low 10 bits of v to every third bit.
std::uint64_t SpreadBits(std::uint32_t v) {
    std::uint64_t x = v & 0x3ffu;
    x = (x | (x << 16)) & 0x030000FFull;
    x = (x | (x << 8)) & 0x0300F00Full;
    x = (x | (x << 4)) & 0x030C30C3ull;
    x = (x | (x << 2)) & 0x09249249ull;
    return x;
}

}  // namespace

void PhysicsWorld::BuildTree() const {
    Compact();
    nodes_.clear();
    tree_ = TreeState::Valid;
    const std::uint32_t count = static_cast<std::uint32_t>(entries_.size());
    treeCount_ = count;
    treeOrder_.resize(count);
    treeShapes_.resize(count);
    if (count == 0) return;
    std::vector<TreeItem> items(count);
    Bounds spread;
    for (std::uint32_t k = 0; k < count; ++k) {
        const Aabb box = Padded(entries_[k].shape.bounds);
        const Vector3 centre = (box.min + box.max) * 0.5f;
        items[k] = {{box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z}, {centre.x, centre.y, centre.z}};
        spread.Grow(items[k].centre, items[k].centre);
    }
    // Colliders in Morton order of their centres on a 1024³ grid; the index
    // breaks ties, so the tree is the same on every run.
    std::vector<std::uint64_t> codes(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        std::uint64_t code = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float width = spread.max[axis] - spread.min[axis];
            const float cell = width > 0.0f ? (items[k].centre[axis] - spread.min[axis]) / width * 1023.0f : 0.0f;
            code |= SpreadBits(static_cast<std::uint32_t>(std::clamp(cell, 0.0f, 1023.0f))) << (2 - axis);
        }
        codes[k] = code << 32 | k;
    }
    std::sort(codes.begin(), codes.end());
    for (std::uint32_t k = 0; k < count; ++k) treeOrder_[k] = static_cast<std::uint32_t>(codes[k] & 0xffffffffu);
    nodes_.reserve(2 * count);
    nodes_.resize(1);
    BuildNode(0, 0, count, codes, items);
    for (std::uint32_t k = 0; k < count; ++k) treeShapes_[k] = entries_[treeOrder_[k]].shape;
    builtCost_ = TreeCost();
}

float PhysicsWorld::TreeCost() const {
    float cost = 0.0f;
    for (const Node& node : nodes_) cost += HalfArea(node.min, node.max);
    return cost;
}

void PhysicsWorld::RefitTree() const {
    // Children always come after their parent, so a backward pass sees
    // every child's new box before its parent's.
    for (std::uint32_t k = 0; k < treeOrder_.size(); ++k) treeShapes_[k] = entries_[treeOrder_[k]].shape;
    for (std::size_t n = nodes_.size(); n-- > 0;) {
        Node& node = nodes_[n];
        Bounds bounds;
        if (node.count > 0) {
            for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
                const Aabb box = Padded(treeShapes_[k].bounds);
                const float min[3] = {box.min.x, box.min.y, box.min.z}, max[3] = {box.max.x, box.max.y, box.max.z};
                bounds.Grow(min, max);
            }
        } else {
            bounds.Grow(nodes_[node.first].min, nodes_[node.first].max);
            bounds.Grow(nodes_[node.first + 1].min, nodes_[node.first + 1].max);
        }
        std::copy(bounds.min, bounds.min + 3, node.min);
        std::copy(bounds.max, bounds.max + 3, node.max);
    }
    tree_ = TreeState::Valid;
    // Refitted boxes loosen as things move apart; past a point a new tree pays.
    if (TreeCost() > 1.5f * builtCost_) tree_ = TreeState::Stale;
}

void PhysicsWorld::Consider(const Ray& ray, const WorldShape& shape, const Entry& entry, float& nearest,
                             const Entry*& best) {
    const std::optional<float> distance = RayHitDistance(ray, shape);
    if (!distance || *distance > nearest) return;
    // Equal distances go to the collider added last, as a scan in order would.
    if (*distance == nearest && best && entry.id < best->id) return;
    if (!entry.collider || !Participates(*entry.collider)) return;
    nearest = *distance;
    best = &entry;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // A ray without a direction (made from a zero vector) meets nothing.
    if (!std::isfinite(ray.direction.x + ray.direction.y + ray.direction.z + ray.origin.x + ray.origin.y + ray.origin.z))
        return false;
    if (!(maxDistance >= 0.0f)) return false;
    if (refreshedFrame_ != Time::frameCount) {
        Refresh();
    } else if (uncaptured_) {
        for (std::size_t k = treeCount_; k < entries_.size(); ++k)
            if (entries_[k].collider && !entries_[k].computed) Capture(entries_[k]);
        uncaptured_ = false;
    }
    // Newcomers are searched one by one until there are enough to pay for a new tree.
    if (tree_ == TreeState::Stale || entries_.size() - treeCount_ > std::max<std::size_t>(kSlack, entries_.size() / 16))
        BuildTree();
    else if (tree_ == TreeState::Moved)
        RefitTree();

    const SlabRay slab(ray);
    const Entry* best = nullptr;
    float nearest = maxDistance;
    struct Pending {
        std::uint32_t node;
        float enter;
    };
    Pending stack[kRayStack];
    int depth = 0;
    float enter = 0.0f;
    if (!nodes_.empty() && slab.Enters(nodes_[0].min, nodes_[0].max, nearest, enter)) stack[depth++] = {0, enter};
    while (depth > 0) {
        const Pending pending = stack[--depth];
        if (pending.enter > nearest) continue;
        const Node& node = nodes_[pending.node];
        if (node.count > 0) {
            for (std::uint32_t k = node.first; k < node.first + node.count; ++k)
                Consider(ray, treeShapes_[k], entries_[treeOrder_[k]], nearest, best);
            continue;
        }
        float enterLeft = 0.0f, enterRight = 0.0f;
        const Node& leftNode = nodes_[node.first];
        const Node& rightNode = nodes_[node.first + 1];
        const bool left = slab.Enters(leftNode.min, leftNode.max, nearest, enterLeft);
        const bool right = slab.Enters(rightNode.min, rightNode.max, nearest, enterRight);
        // The nearer child is popped first, so it can shorten the search of the other.
        if (left && right) {
            const bool leftFirst = enterLeft <= enterRight;
            stack[depth++] = leftFirst ? Pending{node.first + 1, enterRight} : Pending{node.first, enterLeft};
            stack[depth++] = leftFirst ? Pending{node.first, enterLeft} : Pending{node.first + 1, enterRight};
        } else if (left) {
            stack[depth++] = {node.first, enterLeft};
        } else if (right) {
            stack[depth++] = {node.first + 1, enterRight};
        }
    }
    for (std::size_t k = treeCount_; k < entries_.size(); ++k) Consider(ray, entries_[k].shape, entries_[k], nearest, best);
    if (!best) return false;
    hit = {best->collider, ray.GetPoint(nearest), nearest};
    return true;
}

}  // namespace engine
