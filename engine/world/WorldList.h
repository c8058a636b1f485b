#pragma once
// The components of one kind on the world's objects, in the world's order
// (objects as they were made, each object's components as they were added),
// so that a system that visits them every frame, as the renderer does, walks
// only them: no walk over every object, no cast of every component.
//
// A kind joins by deriving from WorldListed, as colliders join the physics
// world: a component is a member from Attached to Detached, so a copy made
// by Instantiate joins and a removed object's components leave before they
// are freed. Whether a member takes part in a frame is read live, because
// `enabled` and SetActive are plain writes that tell no one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/world/Component.h"

namespace engine {

class GameObject;
template <class T, class Base = Component>
class WorldListed;

// Enabled, on an object active in the hierarchy, and not being destroyed.
bool TakesPart(const Component& component);

// The untyped list behind every WorldList.
class UntypedWorldList {
public:
    void Join(Component& member);
    // A component that never joined (its Attached threw) is no member.
    void Leave(const Component& member);
    // The first member on `object`, as GetComponent finds it, or null.
    Component* FirstOn(const GameObject& object) const;

    // Slots in order; a member that left leaves a null slot until enough
    // gaps gather to close them.
    std::size_t slots() const { return entries_.size(); }
    Component* at(std::size_t slot) const { return entries_[slot].member; }

private:
    struct Entry {
        Component* member;
        std::uint64_t object;  // its object's serial: the order, and the key to find it by
    };
    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
};

template <class T>
class WorldList {
public:
    static T* FirstOn(const GameObject& object) { return static_cast<T*>(Members().FirstOn(object)); }

    // Every member, in order. Slots are read by index, so a visit that makes
    // or removes components cannot leave the walk reading freed memory.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        const UntypedWorldList& members = Members();
        for (std::size_t k = 0; k < members.slots(); ++k)
            if (Component* member = members.at(k)) visit(static_cast<T&>(*member));
    }
    // The members that take part in this frame, in order.
    template <class Visit>
    static void ForEachTakingPart(Visit&& visit) {
        ForEach([&visit](T& member) {
            if (TakesPart(member)) visit(member);
        });
    }

private:
    // Only through WorldListed's hooks, so that whatever joins also leaves.
    template <class, class>
    friend class WorldListed;
    static void Join(T& member) { Members().Join(member); }
    static void Leave(const T& member) { Members().Leave(member); }

    // Never destroyed: the world is a static too, and its objects' members
    // leave when it goes at exit, whichever of the two was made first.
    static UntypedWorldList& Members() {
        static UntypedWorldList* members = new UntypedWorldList;
        return *members;
    }
};

// The base of a listed kind: `class Image : public WorldListed<Image>`, or
// with another base, `WorldListed<Starfield, Behaviour>`. The hooks are final
// so that no subclass can join without leaving.
template <class T, class Base>
class WorldListed : public Base {
public:
    void Attached() final { WorldList<T>::Join(static_cast<T&>(*this)); }
    void Detached() final { WorldList<T>::Leave(static_cast<const T&>(*this)); }

protected:
    WorldListed() = default;
    WorldListed(const WorldListed&) = default;
};

}  // namespace engine
