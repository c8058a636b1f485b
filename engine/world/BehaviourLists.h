#pragma once
// The world's behaviours, kept in lists by what the frame asks of them, each
// in the world's order (objects as they were made, each object's components
// as they were added): one list of them all, one of those not yet started,
// and one a per-frame hook of the behaviours that override it. A frame's
// passes walk only these, never every component of every object.
//
// A behaviour joins when it is attached to an object and leaves when its
// object goes; which hooks it has is read from its class when it is added
// (Behaviour::HooksOf).
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourLists {
public:
    enum class List { All, NotStarted, Update, LateUpdate, FixedUpdate, OnGUI, Count };

    static void Join(Behaviour& behaviour);
    static void Leave(const Behaviour& behaviour);
    // It has started: the frame's first pass need not look at it again.
    static void Started(const Behaviour& behaviour);

    // The list's members, in order, as a pass walks them: a copy, so that
    // behaviours that join during the pass move nothing under it.
    // The copy is held in a buffer kept from pass to pass, so a pass costs no
    // allocation once the buffers have grown; a pass run inside another (a
    // hook that steps the engine) takes a buffer of its own.
    class Snapshot {
    public:
        explicit Snapshot(List list);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        std::vector<Behaviour*>::const_iterator begin() const { return members_.begin(); }
        std::vector<Behaviour*>::const_iterator end() const { return members_.end(); }

    private:
        std::vector<Behaviour*>& members_;
    };

private:
    // One buffer a depth of passes under way; a deque, so that a deeper pass
    // taking a new buffer moves none of those the passes around it walk.
    inline static std::deque<std::vector<Behaviour*>> buffers_;
    inline static std::size_t passesUnderWay_ = 0;
};

}  // namespace engine
