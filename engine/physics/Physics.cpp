#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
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
// component of zero gives an infinite inverse; the NaN that appears when the
// origin lies exactly on such a slab's face is dropped by the min/max below,
// which keep their first argument when the second is NaN.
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

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    static PhysicsWorld world;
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
    entries_.push_back(std::move(entry));
    membershipChanged_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
    // Dropped at the next refresh, so that removing many colliders at once
    // stays linear.
    for (Entry& entry : entries_)
        if (entry.collider == collider) {
            entry.collider = nullptr;
            removedSome_ = membershipChanged_ = true;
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
    sweep_.clear();
    nodes_.clear();
    treeOrder_.clear();
    removedSome_ = false;
    membershipChanged_ = true;
    sweepStale_ = true;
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

void PhysicsWorld::Refresh() const {
    if (removedSome_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.collider == nullptr; }),
                       entries_.end());
        removedSome_ = false;
    }
    bool moved = false;
    for (Entry& entry : entries_) {
        if (!SourceChanged(entry)) continue;
        Capture(entry);
        moved = true;
    }
    if (membershipChanged_) {
        sweepStale_ = true;
        membershipChanged_ = false;
        tree_ = TreeState::Stale;
    } else if (moved && tree_ == TreeState::Valid) {
        tree_ = TreeState::Moved;
    }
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

    // Sweep and prune along x. The order of the last step is nearly right,
    // so an insertion sort finishes it in about linear time.
    if (sweepStale_) {
        sweep_.resize(entries_.size());
        for (std::uint32_t k = 0; k < entries_.size(); ++k) sweep_[k].entry = k;
    }
    for (SweepItem& item : sweep_) {
        const Entry& entry = entries_[item.entry];
        item.bounds = entry.shape.bounds;
        item.live = Participates(*entry.collider);
    }
    if (sweepStale_) {
        std::sort(sweep_.begin(), sweep_.end(),
                  [](const SweepItem& a, const SweepItem& b) { return a.bounds.min.x < b.bounds.min.x; });
        sweepStale_ = false;
    } else {
        for (std::size_t i = 1; i < sweep_.size(); ++i) {
            const SweepItem item = sweep_[i];
            std::size_t j = i;
            for (; j > 0 && sweep_[j - 1].bounds.min.x > item.bounds.min.x; --j) sweep_[j] = sweep_[j - 1];
            sweep_[j] = item;
        }
    }

    struct Touch {
        std::uint64_t key;
        ContactBegin contact;
    };
    std::vector<Touch> touching;
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const SweepItem& first = sweep_[i];
        if (!first.live) continue;
        for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].bounds.min.x <= first.bounds.max.x; ++j) {
            const SweepItem& second = sweep_[j];
            // Branch-free on purpose: nearly every candidate fails, and
            // unpredictable early exits cost more than the comparisons.
            const bool overlap = second.live & (first.bounds.min.y <= second.bounds.max.y) &
                                 (second.bounds.min.y <= first.bounds.max.y) &
                                 (first.bounds.min.z <= second.bounds.max.z) &
                                 (second.bounds.min.z <= first.bounds.max.z);
            if (!overlap) continue;
            const Entry& a = entries_[first.entry];
            const Entry& b = entries_[second.entry];
            if (a.object == b.object || !ShapesOverlap(a.shape, b.shape)) continue;
            const bool aFirst = a.id < b.id;
            touching.push_back({PairKey(a.id, b.id), aFirst ? ContactBegin{a.collider, b.collider}
                                                            : ContactBegin{b.collider, a.collider}});
        }
    }
    std::sort(touching.begin(), touching.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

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

struct Bin {
    float min[3], max[3];
    std::uint32_t count = 0;
    Bin() {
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

constexpr int kBins = 12;
// Below this depth splits follow the heuristic, past it they halve the count;
// with at most 2^32 colliders no path is longer than kHeuristicDepth + 32.
constexpr int kHeuristicDepth = 48;
constexpr int kRayStack = kHeuristicDepth + 32 + 2;

}  // namespace

void PhysicsWorld::BuildNode(std::uint32_t index, std::uint32_t begin, std::uint32_t end,
                             const std::vector<TreeItem>& items, int depth) const {
    Bin bounds, spread;
    for (std::uint32_t n = begin; n < end; ++n) {
        const TreeItem& item = items[treeOrder_[n]];
        bounds.Grow(item.min, item.max);
        spread.Grow(item.centre, item.centre);
    }
    Node& node = nodes_[index];
    std::copy(bounds.min, bounds.min + 3, node.min);
    std::copy(bounds.max, bounds.max + 3, node.max);
    node.first = begin;
    node.count = end - begin;
    if (end - begin <= kLeafSize) return;

    // Split the widest spread of centres where the surface-area heuristic
    // says, among a few evenly spaced planes.
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (spread.max[k] - spread.min[k] > spread.max[axis] - spread.min[axis]) axis = k;
    const float low = spread.min[axis], width = spread.max[axis] - low;
    std::uint32_t middle = begin + (end - begin) / 2;
    // Deep down, halve by count: that bounds the depth (and the ray's stack)
    // however unevenly the colliders are spread.
    if (width > 0.0f && depth < kHeuristicDepth) {
        const float toBin = kBins / width;
        auto binOf = [&](const TreeItem& item) {
            return std::min(kBins - 1, static_cast<int>((item.centre[axis] - low) * toBin));
        };
        Bin bins[kBins];
        for (std::uint32_t n = begin; n < end; ++n) {
            const TreeItem& item = items[treeOrder_[n]];
            Bin& bin = bins[binOf(item)];
            bin.Grow(item.min, item.max);
            ++bin.count;
        }
        float rightCost[kBins];
        Bin right;
        std::uint32_t rightCount = 0;
        for (int b = kBins - 1; b > 0; --b) {
            right.Grow(bins[b].min, bins[b].max);
            rightCount += bins[b].count;
            rightCost[b] = rightCount ? HalfArea(right.min, right.max) * rightCount : 0.0f;
        }
        Bin left;
        std::uint32_t leftCount = 0;
        int split = -1;
        float bestCost = std::numeric_limits<float>::infinity();
        for (int b = 1; b < kBins; ++b) {
            left.Grow(bins[b - 1].min, bins[b - 1].max);
            leftCount += bins[b - 1].count;
            if (leftCount == 0 || leftCount == end - begin) continue;
            const float cost = HalfArea(left.min, left.max) * leftCount + rightCost[b];
            if (cost < bestCost) bestCost = cost, split = b;
        }
        if (split > 0) {
            middle = static_cast<std::uint32_t>(
                std::partition(treeOrder_.begin() + begin, treeOrder_.begin() + end,
                               [&](std::uint32_t e) { return binOf(items[e]) < split; }) -
                treeOrder_.begin());
        }
    }
    // Children sit side by side, so an inner node needs one index.
    const std::uint32_t left = static_cast<std::uint32_t>(nodes_.size());
    nodes_.resize(left + 2);
    nodes_[index].first = left;
    nodes_[index].count = 0;
    BuildNode(left, begin, middle, items, depth + 1);
    BuildNode(left + 1, middle, end, items, depth + 1);
}

void PhysicsWorld::BuildTree() const {
    nodes_.clear();
    tree_ = TreeState::Valid;
    const std::uint32_t count = static_cast<std::uint32_t>(entries_.size());
    treeOrder_.resize(count);
    treeShapes_.resize(count);
    if (count == 0) return;
    std::vector<TreeItem> items(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        const Aabb box = Padded(entries_[k].shape.bounds);
        const Vector3 centre = (box.min + box.max) * 0.5f;
        items[k] = {{box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z}, {centre.x, centre.y, centre.z}};
        treeOrder_[k] = k;
    }
    nodes_.reserve(2 * count);
    nodes_.resize(1);
    BuildNode(0, 0, count, items, 0);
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
        Bin bounds;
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

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // A ray without a direction (made from a zero vector) meets nothing.
    if (!std::isfinite(ray.direction.x + ray.direction.y + ray.direction.z + ray.origin.x + ray.origin.y + ray.origin.z))
        return false;
    if (membershipChanged_ || refreshedFrame_ != Time::frameCount) Refresh();
    if (tree_ == TreeState::Moved) RefitTree();
    if (tree_ == TreeState::Stale) BuildTree();
    if (nodes_.empty() || !(maxDistance >= 0.0f)) return false;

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
    if (!slab.Enters(nodes_[0].min, nodes_[0].max, nearest, enter)) return false;
    stack[depth++] = {0, enter};
    while (depth > 0) {
        const Pending pending = stack[--depth];
        if (pending.enter > nearest) continue;
        const Node& node = nodes_[pending.node];
        if (node.count > 0) {
            for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
                const std::optional<float> distance = RayHitDistance(ray, treeShapes_[k]);
                if (!distance || *distance > nearest) continue;
                const Entry& entry = entries_[treeOrder_[k]];
                // Equal distances go to the collider added last, as a scan in order would.
                if (*distance == nearest && best && entry.id < best->id) continue;
                if (!Participates(*entry.collider)) continue;
                nearest = *distance;
                best = &entry;
            }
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
    if (!best) return false;
    hit = {best->collider, ray.GetPoint(nearest), nearest};
    return true;
}

}  // namespace engine
