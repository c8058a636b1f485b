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

    // The list's members, in order, copied into `into`: a pass walks the
    // copy, so behaviours that join during the pass move nothing under it.
    static void Copy(List list, std::vector<Behaviour*>& into);
};

}  // namespace engine
