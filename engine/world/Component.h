#pragma once
// Everything attached to a GameObject derives from Component. The engine owns
// components; game code holds Ref<T> to them.
#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component {
public:
    virtual ~Component() = default;

    // A disabled behaviour gets no callbacks; a disabled camera draws nothing;
    // a disabled canvas is hidden.
    bool enabled = true;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Shorthand for gameObject().GetComponent<T>().
    template <class T>
    T* GetComponent() const;

    // Called when the component joins, and leaves, a live object.
    virtual void Attached() {}
    virtual void Detached() {}

    // This component as a behaviour, or null: the frame loop asks this of
    // every component several times a frame, where a dynamic_cast is costly.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    Component() = default;
    // Copies the fields only; the engine sets the owner of a copy.
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
};

}  // namespace engine
