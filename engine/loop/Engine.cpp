/*
 * Drives one frame of the game by walking snapshots of the behaviour lists and calling each hook
 * under a guard. Step settles the frame's time first, then input, then new behaviours, so whatever
 * runs later in the frame sees the same clock and finds its objects already started. Fixed steps
 * draw on accumulator_, which carries unspent time from one frame to the next. Removals and scene
 * loads wait for the end, so that the passes can use their snapshots without losing objects
 * midway.
 */
#include "engine/loop/Engine.h"

#include <algorithm>

#include "engine/world/Behaviour.h"
#include "engine/world/BehaviourLists.h"
#include "engine/world/ClassStateResets.h"
#include "engine/input/Input.h"
#include "engine/core/Guard.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"

namespace engine {

void Engine::Guard(Behaviour& behaviour, const char* hook, const std::function<void()>& callback) {
    RunGuarded(hook, behaviour.gameObject().name, callback);
}

namespace {

// An object marked for removal stops getting callbacks at once, though it stays in the world until
// the end of the frame.
bool Runs(const GameObject& object) { return !object.destroyPending() && object.activeInHierarchy(); }

}  // namespace

template <class Hook>
void Engine::ForEachRunning(BehaviourLists::List list, const char* hookName, Hook hook) {
    // Nothing leaves the world before the end of the frame, so the snapshot
    // stays good; what is enabled and active is read as the pass reaches it.
    for (Behaviour* behaviour : BehaviourLists::Snapshot(list)) {
        if (!behaviour->enabled || !behaviour->started_ || !Runs(behaviour->gameObject())) continue;
        Guard(*behaviour, hookName, [&] { hook(*behaviour); });
    }
}

void Engine::AwakeAndStart() {
    // Everything new wakes before anything new starts; behaviours made during
    // these calls are handled before the frame goes on.
    for (bool more = true; more;) {
        // A round that wakes or starts nothing ends the loop. An object made in a Start is
        // therefore woken and started in a further round of the same frame.
        more = false;
        for (Behaviour* behaviour : BehaviourLists::Snapshot(BehaviourLists::List::NotStarted)) {
            if (behaviour->awoken_ || !Runs(behaviour->gameObject())) continue;
            // Set before the call, so an Awake that throws is not tried again and the loop can
            // finish.
            behaviour->awoken_ = true;
            more = true;
            Guard(*behaviour, "Awake", [&] { behaviour->Awake(); });
        }
        // A fresh snapshot, since Awake may have added behaviours. Those have not woken yet, so
        // the test below leaves them to the next round. A disabled behaviour wakes but does not
        // start until it is enabled.
        for (Behaviour* behaviour : BehaviourLists::Snapshot(BehaviourLists::List::NotStarted)) {
            if (!behaviour->awoken_ || behaviour->started_ || !behaviour->enabled || !Runs(behaviour->gameObject()))
                continue;
            behaviour->started_ = true;
            BehaviourLists::Started(*behaviour);
            more = true;
            Guard(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
}

void Engine::FixedSteps(bool capped) {
    const float frameDelta = Time::deltaTime;
    // A capped frame runs exactly the cap's steps, and owes nothing after.
    accumulator_ = capped ? Time::maximumFixedStepsPerFrame * static_cast<double>(Time::fixedDeltaTime)
                          : accumulator_ + frameDelta;
    // FixedUpdate and the contact callbacks read the step's length from deltaTime; the frame's own
    // value comes back after the loop for Update. With steps of 0.02, nothing carried over and a
    // frame of 0.05, two steps run and about 0.01 stays for the next frame.
    Time::deltaTime = Time::fixedDeltaTime;
    while (accumulator_ >= Time::fixedDeltaTime) {
        accumulator_ -= Time::fixedDeltaTime;
        Input::BeginFixedStep();
        ForEachRunning(BehaviourLists::List::FixedUpdate, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        for (const ContactBegin& contact : PhysicsWorld::Current().Step(Time::fixedDeltaTime)) {
            // Both sides hear of it, each seeing the other; a side removed by
            // the first callback hears nothing.
            const Ref<Collider> a(contact.a), b(contact.b);
            // Read once before either side is told, so both get the same kind of callback even if
            // the first one changes isTrigger.
            const bool trigger = contact.a->isTrigger || contact.b->isTrigger;
            auto tell = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
                if (!self || !other) return;
                GameObject& object = self->gameObject();
                // Counted by index with the size read anew, because a callback may add components
                // to this object. Runs is asked for each behaviour too, so once a callback
                // deactivates the object or marks it for removal, the rest hear nothing.
                for (std::size_t c = 0; c < object.components().size(); ++c) {
                    auto* behaviour = object.components()[c]->AsBehaviour();
                    if (!behaviour || !behaviour->enabled || !behaviour->started_ || !Runs(object)) continue;
                    if (trigger) {
                        Guard(*behaviour, "OnTriggerEnter", [&] { behaviour->OnTriggerEnter(*other); });
                    } else {
                        Collision collision{other.get()};
                        Guard(*behaviour, "OnCollisionEnter", [&] { behaviour->OnCollisionEnter(collision); });
                    }
                }
            };
            tell(a, b);
            tell(b, a);
        }
        // Comes after the contact callbacks, so the button edges they read have the fixed-step
        // meaning as well.
        Input::EndFixedStep();
    }
    Input::EndFixedSteps();
    Time::deltaTime = frameDelta;
}

void Engine::Step(float realDeltaSeconds) {
    ++Time::frameCount;
    // A clock that runs backwards counts as no time, and a long stall is cut to maximumDeltaTime.
    Time::unscaledDeltaTime = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    // Update and the fixed steps see the same game time: what the cap on
    // steps leaves of it.
    const float scaled = Time::unscaledDeltaTime * std::max(0.0f, Time::timeScale);
    // With a cap of 5 steps of 0.02, most is 0.1: a scaled frame of 0.25 moves the game on by 0.1
    // and the other 0.15 is dropped.
    const float most = static_cast<float>(Time::maximumFixedStepsPerFrame) * Time::fixedDeltaTime;
    const bool capped = scaled > most;
    Time::deltaTime = capped ? most : scaled;
    Time::time += Time::deltaTime;

    Input::BeginFrame();
    // Needs the pointer events BeginFrame has just applied. Objects made by a click here are still
    // woken and started before this frame's fixed steps.
    EventSystem::Dispatch();
    AwakeAndStart();
    FixedSteps(capped);
    ForEachRunning(BehaviourLists::List::Update, "Update", [](Behaviour& b) { b.Update(); });
    ForEachRunning(BehaviourLists::List::All, "a routine", [](Behaviour& b) {
        if (b.HasRoutines()) b.ResumeRoutines();
    });
    ForEachRunning(BehaviourLists::List::LateUpdate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    World::Current().EndOfFrame();
    // Last, so no pass of this step meets the new scene's objects. They wake in the next Step, and
    // a RunGUI in between skips them as not yet started.
    SceneManager::ApplyPendingLoad();
}

void Engine::RunGUI() {
    GUI::BeginPass();
    ForEachRunning(BehaviourLists::List::OnGUI, "OnGUI", [](Behaviour& b) { b.OnGUI(); });
}

void Engine::Reset() {
    World::Current().Clear();
    PhysicsWorld::Current().Clear();
    AudioMixer::Clear();
    EventSystem::Reset();
    Input::Reset();
    Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
    Time::timeScale = 1.0f;
    Time::maximumFixedStepsPerFrame = Time::kDefaultMaximumFixedStepsPerFrame;
    Time::time = 0.0;
    Time::frameCount = 0;
    accumulator_ = 0.0;
    // After the world is cleared, so values that game code writes to registered fields during the
    // clearing are put back as well.
    ClassStateResets::ResetAll();
}

}  // namespace engine
