#pragma once
// A scene object: a name, a tag, an active flag, a Transform and components.
// Objects live in the World of the loaded scene; create them with Create or
// Instantiate and remove them with Destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/Component.h"
#include "engine/world/ComponentCast.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/world/Transform.h"

namespace engine {

class GameObject {
public:
    std::string name;
    std::string tag = "Untagged";

    explicit GameObject(std::string objectName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object in the loaded scene, at the origin, active.
    static GameObject& Create(std::string objectName);
    // The first active object with this name or tag, or null.
    static GameObject* Find(const std::string& objectName);
    static GameObject* FindWithTag(const std::string& objectTag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& objectTag);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    // Active itself and every parent active. Kept up to date as SetActive or
    // a new parent changes it, since every frame asks it of every object.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& objectTag) const { return tag == objectTag; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>)
            component->cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        if constexpr (std::is_base_of_v<Behaviour, T>) component->hooks_ = Behaviour::HooksOf<T>();
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = ComponentCast<T>(component.get())) return found;
        return nullptr;
    }
    // The component, or MissingReferenceError naming the object and the type.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>()) return *found;
        throw MissingReferenceError("'" + name + "' has no " + TypeName(typeid(T)));
    }
    // Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Counts up as objects are made, so it orders them as the world holds them.
    std::uint64_t serial() const { return serial_; }
    const LifeToken& lifeToken() const { return life_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Transform;
    // Works activeInHierarchy out again for this object and, where it
    // changed, for its children.
    void RefreshActivity();
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> CloneComponent(const Component& original) const;
    void StopRoutinesInHierarchy();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<const bool>(true);
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    std::uint64_t serial_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
