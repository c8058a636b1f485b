/*
 * Owns the game objects, finds them by name or tag, copies whole trees and removes them. Destroy
 * only records a deadline; EndOfFrame does the removing, so an object stays allocated until then.
 * Each object sits in its own heap allocation, so references to it survive growth of the list.
 * Instantiate copies objects first, then components, then redirects references, with the clone
 * context active only during the component step.
 */
#include "engine/world/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/time/Time.h"

namespace engine {

namespace {

// Maps each original in the tree to its copy. Fixups receive it as an untyped context pointer.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

// Lists a parent before its children, which Instantiate relies on to find the parent's copy
// already made.
void CollectTree(const GameObject& root, std::vector<const GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

}  // namespace

namespace detail {

// The context must point to a CloneMap. Null means the original lies outside the copied tree.
GameObject* MappedObject(const void* context, GameObject* original) {
    const auto& map = static_cast<const CloneMap*>(context)->objects;
    auto found = map.find(original);
    return found == map.end() ? nullptr : found->second;
}

Component* MappedComponent(const void* context, Component* original) {
    const auto& map = static_cast<const CloneMap*>(context)->components;
    auto found = map.find(original);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace detail

World& World::Current() {
    static World world;
    return world;
}

GameObject& World::Create(std::string objectName) {
    objects_.push_back(std::make_unique<GameObject>(std::move(objectName)));
    return *objects_.back();
}

// Scans in creation order, so the oldest match wins. Objects that are inactive or already pending
// destruction are passed over.
GameObject* World::Find(const std::string& objectName) const {
    for (const auto& object : objects_)
        if (object->name == objectName && !object->destroyPending() && object->activeInHierarchy())
            return object.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& objectTag) const {
    for (const auto& object : objects_)
        if (object->tag == objectTag && !object->destroyPending() && object->activeInHierarchy())
            return object.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& objectTag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->tag == objectTag && !object->destroyPending() && object->activeInHierarchy())
            found.push_back(object.get());
    return found;
}

GameObject& World::Instantiate(const GameObject& original) {
    // Passes the world position and rotation, since the copy has no parent to supply the rest.
    return Instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation) {
    std::vector<const GameObject*> tree;
    CollectTree(original, tree);

    CloneMap map;
    for (const GameObject* source : tree) {
        GameObject& copy = Create(source == &original ? source->name + "(Clone)" : source->name);
        copy.tag = source->tag;
        copy.active_ = source->active_;
        copy.transform().localPosition = source->transform().localPosition;
        copy.transform().localRotation = source->transform().localRotation;
        copy.transform().localScale = source->transform().localScale;
        // The local values were just copied, so the world pose must not be kept here; false leaves
        // them as they are. The root is left without a parent.
        if (source != &original)
            copy.transform().SetParent(&map.objects.at(&source->transform().parent()->gameObject())->transform(),
                                       false);
        map.objects[source] = &copy;
    }

    // The context is reached through a static pointer, so it has to be cleared on both the normal
    // and the throwing path before this local goes out of scope.
    detail::CloneContext context;
    detail::CloneContext::active = &context;
    try {
        for (const GameObject* source : tree) {
            GameObject* copy = map.objects.at(source);
            for (const auto& component : source->components()) {
                std::unique_ptr<Component> cloned = source->CloneComponent(*component);
                map.components[component.get()] = cloned.get();
                copy->Attach(std::move(cloned));
            }
        }
    } catch (...) {
        detail::CloneContext::active = nullptr;
        // Removing the root copy takes the copied children with it, so a failed clone leaves none
        // of its objects in the world.
        Remove(*map.objects.at(&original));
        throw;
    }
    detail::CloneContext::active = nullptr;
    // Runs only once every component has its copy, so a reference to a component cloned later in
    // the tree can be mapped too.
    for (const detail::RefFixup& fixup : context.fixups) fixup.apply(fixup.ref, &map);

    GameObject& root = *map.objects.at(&original);
    // Only position and rotation are set; the root keeps the original's local scale.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

void World::Destroy(GameObject& object, float delaySeconds) {
    const double deadline = Time::time + std::max(0.0f, delaySeconds);
    // The earlier deadline wins: 5 seconds asked at time 10 gives 15, then 2 seconds asked at time
    // 11 gives 13, and 13 stays. A negative delay counts as zero.
    auto [entry, inserted] = delayedRemovals_.try_emplace(&object, deadline);
    if (!inserted) entry->second = std::min(entry->second, deadline);
    if (delaySeconds <= 0.0f) object.destroyPending_ = true;
}

void World::EndOfFrame() {
    // Gathered first because Remove erases from delayedRemovals_, which would upset a walk over
    // it. The count check below uses the pointer only as a key, so it can be made after the object
    // is freed.
    std::vector<GameObject*> due;
    for (const auto& [object, deadline] : delayedRemovals_)
        if (object->destroyPending_ || deadline <= Time::time) due.push_back(object);
    for (GameObject* object : due) {
        // A parent removed earlier in this loop took its children with it.
        if (delayedRemovals_.count(object)) Remove(*object);
    }
}

// Each recursive call detaches its child from this object, which shrinks the list and ends the
// loop. The object must leave its parent's list and delayedRemovals_ before it is freed, or both
// would hold a dangling pointer.
void World::Remove(GameObject& object) {
    while (!object.transform().children().empty()) Remove(object.transform().children().back()->gameObject());
    object.transform().SetParent(nullptr, false);
    delayedRemovals_.erase(&object);
    auto found = std::find_if(objects_.begin(), objects_.end(),
                              [&](const auto& owned) { return owned.get() == &object; });
    if (found != objects_.end()) objects_.erase(found);
}

void World::Clear() {
    // The keys are raw pointers to objects about to be freed.
    delayedRemovals_.clear();
    // Children first, so no object outlives the parent it points at.
    for (auto& object : objects_) object->transform().parent_ = nullptr, object->transform().children_.clear();
    objects_.clear();
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation) {
    return World::Current().Instantiate(original, position, rotation);
}

void Destroy(GameObject& object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }

}  // namespace engine
