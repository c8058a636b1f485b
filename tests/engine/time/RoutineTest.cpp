#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

// Waits a second of game time, then notes the frame it woke in.
struct Timer : Behaviour {
    long wokeAt = -1;
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
        co_await WaitForSeconds{1.0f};
        wokeAt = Time::frameCount;
    }
};

// Two steps with a wait between them; `stopper` may stop them in between.
struct TwoSteps : Behaviour {
    std::vector<std::string> done;
    bool stopSelfInFirstStep = false;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
        done.push_back("first");
        if (stopSelfInFirstStep) StopAllCoroutines();
        done.push_back("rest of first");
        co_await NextFrame{};
        done.push_back("second");
        co_await WaitForSeconds{0.1f};
        done.push_back("third");
    }
};

struct Stopper : Behaviour {
    TwoSteps* target = nullptr;
    bool stop = false;
    void Update() override {
        if (stop) target->StopAllCoroutines();
    }
};

}  // namespace

TEST(Routine, WaitForSecondsCountsScaledTime) {
    struct Case {
        float scale;
        long earliest, latest;  // frames of 0.02 s real time
    };
    // Started in frame 1, a wait counts from frame 2: one second is 50 frames
    // at scale 1, 5 at scale 10 (one more either way for float rounding),
    // never at scale 0.
    for (const Case c : {Case{1.0f, 51, 52}, Case{10.0f, 6, 7}, Case{0.0f, -1, -1}}) {
        Harness harness;
        Time::timeScale = c.scale;
        Timer& timer = GameObject::Create("Timer").AddComponent<Timer>();
        harness.Step(100, 0.02f);
        EXPECT_GE(timer.wokeAt, c.earliest) << "scale " << c.scale;
        EXPECT_LE(timer.wokeAt, c.latest) << "scale " << c.scale;
    }
}

TEST(Routine, StopHappensBetweenSteps) {
    Harness harness;
    TwoSteps& steps = GameObject::Create("Steps").AddComponent<TwoSteps>();
    Stopper& stopper = GameObject::Create("Stopper").AddComponent<Stopper>();
    stopper.target = &steps;
    harness.Step(1);  // Start runs the first step
    EXPECT_EQ(steps.done, (std::vector<std::string>{"first", "rest of first"}));
    stopper.stop = true;  // stopped in Update, before routines resume
    harness.Step(10);
    EXPECT_EQ(steps.done, (std::vector<std::string>{"first", "rest of first"}));
    EXPECT_FALSE(steps.HasRoutines());
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    Harness harness;
    GameObject& object = GameObject::Create("Steps");
    TwoSteps& steps = object.AddComponent<TwoSteps>();
    steps.stopSelfInFirstStep = true;
    harness.Step(10);
    EXPECT_EQ(steps.done, (std::vector<std::string>{"first", "rest of first"}));
}

TEST(Routine, RunsToTheEndAndDeactivationStopsIt) {
    {
        Harness harness;
        TwoSteps& steps = GameObject::Create("Steps").AddComponent<TwoSteps>();
        harness.Step(20);
        EXPECT_EQ(steps.done, (std::vector<std::string>{"first", "rest of first", "second", "third"}));
        EXPECT_FALSE(steps.HasRoutines());
    }
    {
        Harness harness;
        GameObject& object = GameObject::Create("Steps");
        TwoSteps& steps = object.AddComponent<TwoSteps>();
        harness.Step(2);  // up to the timed wait
        object.SetActive(false);
        object.SetActive(true);
        harness.Step(20);
        EXPECT_EQ(steps.done, (std::vector<std::string>{"first", "rest of first", "second"}));
    }
}
