#pragma once
// One step of the game, in this order:
//   sample input and dispatch UI clicks; Awake, then Start, for what is new;
//   as many fixed steps as the scaled time allows, up to
//   Time::maximumFixedStepsPerFrame (FixedUpdate, then the physics step and
//   its contact callbacks); Update; routines; LateUpdate; end-of-frame
//   removals and a pending scene load.
// engine::FrameLoop calls Step, then the OnGUI pass (RunGUI), then has the
// platform present the frame.
//
// Every behaviour callback runs guarded: an exception is logged with the
// object's name and the frame goes on.
#include <functional>
#include <string>

#include "engine/world/BehaviourLists.h"

namespace engine {

class Behaviour;

class Engine {
public:
    static void Step(float realDeltaSeconds);
    static void RunGUI();
    // Back to a blank engine: no objects, no scenes loaded, time and input
    // reset, and every class-wide field registered with STARHOP_RESET back at
    // its starting value.
    static void Reset();

    // Runs `callback` guarded (RunGuarded), naming the hook and the object.
    static void Guard(Behaviour& behaviour, const char* hook, const std::function<void()>& callback);

private:
    static void AwakeAndStart();
    static void FixedSteps(bool capped);
    template <class Hook>
    static void ForEachRunning(BehaviourLists::List list, const char* hookName, Hook hook);

    inline static double accumulator_ = 0.0;
};

}  // namespace engine
