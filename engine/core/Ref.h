#pragma once
// A reference to a scene object or component that knows when its target is
// gone. Reading through an empty or dead reference throws
// MissingReferenceError; comparing and testing it never does.
//
// While Instantiate copies a tree of objects, every Ref copied inside the tree
// is recorded, and afterwards pointed at the copy of its target when the
// target lies inside the tree.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace engine {

class GameObject;
class Component;

// The liveness token every object and component shares with its owner.
using LifeToken = std::shared_ptr<const bool>;

namespace detail {

struct RefFixup {
    void* ref;
    void (*apply)(void* ref, const void* context);
};

// Set while Instantiate copies components; see Instantiate in World.cpp.
struct CloneContext {
    std::vector<RefFixup> fixups;
    inline static thread_local CloneContext* active = nullptr;
};

// Looks up the copy of `original` made by the running Instantiate.
GameObject* MappedObject(const void* context, GameObject* original);
Component* MappedComponent(const void* context, Component* original);
LifeToken TokenOf(const GameObject* object);
LifeToken TokenOf(const Component* component);

}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = detail::TokenOf(target);
    }
    Ref(T& target) : Ref(&target) {}

    Ref(const Ref& other) : target_(other.target_), token_(other.token_) { RecordForClone(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        token_ = other.token_;
        return *this;
    }

    // The target, or null when none was set or it has been destroyed.
    T* get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* target = get();
        if (!target)
            throw MissingReferenceError(std::string("missing reference to ") +
                                        (target_ ? "a destroyed " : "an unset ") + TypeName(typeid(T)));
        return *target;
    }

    void RecordForClone() {
        if (detail::CloneContext::active && target_)
            detail::CloneContext::active->fixups.push_back({this, &Ref::Remap});
    }

    static void Remap(void* self, const void* context) {
        Ref& ref = *static_cast<Ref*>(self);
        T* mapped = nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>)
            mapped = static_cast<T*>(detail::MappedObject(context, ref.target_));
        else
            mapped = static_cast<T*>(detail::MappedComponent(context, ref.target_));
        if (mapped) ref = Ref(mapped);
    }

    T* target_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace engine
