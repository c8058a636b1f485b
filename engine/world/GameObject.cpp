/*
 * Carries out an object's life: it takes a serial, gains components, switches on and off with its
 * parents, and takes its behaviours off the frame lists as it goes. Creation and look-ups by name
 * or tag are passed to the current World. Activity is cached in each object, so changes are pushed
 * down the Transform tree.
 */
#include "engine/world/GameObject.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/world/Behaviour.h"
#include "engine/world/BehaviourLists.h"
#include "engine/world/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

namespace detail {
LifeToken TokenOf(const GameObject* object) { return object->lifeToken(); }
LifeToken TokenOf(const Component* component) { return component->gameObject().lifeToken(); }
}  // namespace detail

namespace {
std::uint64_t lastSerial = 0;
}  // namespace

GameObject::GameObject(std::string objectName)
    : name(std::move(objectName)), transform_(*this), serial_(++lastSerial) {}

// Runs before any member is destroyed, so the transform, the life token and the other components
// still exist while each Detached is called.
GameObject::~GameObject() {
    for (auto& component : components_) {
        if (const Behaviour* behaviour = component->AsBehaviour()) BehaviourLists::Leave(*behaviour);
        component->Detached();
    }
}

GameObject& GameObject::Create(std::string objectName) { return World::Current().Create(std::move(objectName)); }

GameObject* GameObject::Find(const std::string& objectName) { return World::Current().Find(objectName); }

GameObject* GameObject::FindWithTag(const std::string& objectTag) {
    return World::Current().FindWithTag(objectTag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& objectTag) {
    return World::Current().FindGameObjectsWithTag(objectTag);
}

void GameObject::RefreshActivity() {
    const Transform* parent = transform_.parent();
    const bool now = active_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the descent, as children depend on this flag alone. Switching on
    // the parent of an object whose own active_ is false stops here, and everything below stays
    // inactive.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* child : transform_.children()) child->gameObject().RefreshActivity();
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActivity();
    // As in every classic engine, deactivating an object ends its routines.
    if (!active) StopRoutinesInHierarchy();
}

void GameObject::StopRoutinesInHierarchy() {
    for (auto& component : components_)
        if (auto* behaviour = component->AsBehaviour()) behaviour->StopAllCoroutines();
    for (Transform* child : transform_.children()) child->gameObject().StopRoutinesInHierarchy();
}

// The owner is set and the component stored before Join and Attached, so Attached can already use
// gameObject() and find the component through GetComponent.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (Behaviour* behaviour = components_.back()->AsBehaviour()) BehaviourLists::Join(*behaviour);
    components_.back()->Attached();
}

std::unique_ptr<Component> GameObject::CloneComponent(const Component& original) const {
    if (!original.cloner_)
        throw std::logic_error("a " + TypeName(typeid(original)) + " on '" + name +
                               "' cannot be copied");
    auto copy = original.cloner_(original);
    // Component's copy constructor leaves cloner_ null; without this line, cloning the copy would
    // throw. The owner stays null until Attach sets it.
    copy->cloner_ = original.cloner_;
    return copy;
}

}  // namespace engine
