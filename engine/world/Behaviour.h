#pragma once
// The base of every game behaviour: the hooks the engine calls, in the frame
// order of Engine::Step, and the behaviour's timed sequences.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/world/Component.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    // Once, when the object is first active (at creation for active objects).
    virtual void Awake() {}
    // Once, before the first Update, while active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    // After every behaviour's Update and the routines of this frame.
    virtual void LateUpdate() {}
    // Every fixed step of scaled time, before the physics step.
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    // Immediate-mode GUI pass, after rendering.
    virtual void OnGUI() {}

    // Runs the routine up to its first wait now, then once per frame.
    void StartCoroutine(Routine routine);
    // Stops every routine of this behaviour; a running one stops at its next wait.
    void StopAllCoroutines();
    // Resumes the routines whose wait is over; called by the engine.
    void ResumeRoutines();
    bool HasRoutines() const { return !routines_.empty(); }

    Behaviour* AsBehaviour() override { return this; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // The per-frame hooks a class overrides, found from its type when it is
    // added, so that a frame calls only those (BehaviourLists).
    enum Hooks : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kOnGUI = 8, kEveryHook = 15 };
    template <class T>
    static constexpr unsigned HooksOf() {
        // &T::Update names the class that last declared Update: Behaviour's
        // own unless T or a class between overrides it.
        unsigned hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) hooks |= kOnGUI;
        return hooks;
    }
    unsigned hooks() const { return hooks_; }

protected:
    Behaviour() = default;
    // A copy starts fresh: not awoken, not started, no routines.
    Behaviour(const Behaviour& other) : Component(other), hooks_(other.hooks_) {}

private:
    friend class Engine;
    struct RunningRoutine {
        Routine routine;
        bool stopped = false;
    };
    // Runs one step of the routine, up to its next wait.
    void Advance(RunningRoutine& running);
    void Purge();

    friend class GameObject;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    unsigned hooks_ = kEveryHook;  // until the class is known
    bool awoken_ = false;
    bool started_ = false;
    int resuming_ = 0;
};

}  // namespace engine
