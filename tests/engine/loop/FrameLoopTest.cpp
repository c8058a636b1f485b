#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Recorder : Behaviour {
    std::string tag;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
};

struct Counter : Behaviour {
    int fixedSteps = 0;
    float scaledTime = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { scaledTime += Time::deltaTime; }
};

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

}  // namespace

TEST(FrameLoop, AwakeAndStartOnceThenFixedUpdateLateInOrder) {
    Harness harness;
    calls.clear();
    GameObject::Create("a").AddComponent<Recorder>().tag = "a";
    GameObject::Create("b").AddComponent<Recorder>().tag = "b";
    harness.Step(2, 0.02f);
    const std::vector<std::string> expected = {
        "a.Awake", "b.Awake", "a.Start", "b.Start",
        "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
        "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST(FrameLoop, TimeScaleDrivesFixedStepsAndDeltaTime) {
    struct Case {
        float scale;
        int fixedSteps;
    };
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 50}, Case{10.0f, 500}}) {
        Harness harness;
        Counter& counter = GameObject::Create("c").AddComponent<Counter>();
        Time::timeScale = c.scale;
        harness.Step(50, 0.02f);  // one real second
        EXPECT_NEAR(counter.fixedSteps, c.fixedSteps, 1) << "scale " << c.scale;
        EXPECT_NEAR(counter.scaledTime, c.scale * 1.0f, 1e-3f) << "scale " << c.scale;
    }
}

TEST(FrameLoop, FrameTimeIsCapped) {
    Harness harness;
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    harness.Step(1, 5.0f);
    EXPECT_FLOAT_EQ(counter.scaledTime, Time::maximumDeltaTime);
}

TEST(FrameLoop, ExceptionIsLoggedAndNextFrameRuns) {
    Harness harness;
    Thrower& thrower = GameObject::Create("Bomb").AddComponent<Thrower>();
    harness.Step(2);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_TRUE(harness.Logged("Exception in Update of 'Bomb': boom"));
}

namespace {

struct FixedStepPressCounter : Behaviour {
    int pressesSeen = 0;
    void FixedUpdate() override {
        if (Input::GetMouseButtonDown(0)) ++pressesSeen;
    }
};

}  // namespace

// Frames of 1/60 s against steps of 1/50 s: some frames have no step, some two.
// Every press must reach exactly one step.
TEST(FrameLoop, EveryPressReachesExactlyOneFixedStep) {
    Harness harness;
    FixedStepPressCounter& counter = GameObject::Create("Gun").AddComponent<FixedStepPressCounter>();
    harness.Step();
    for (int press = 0; press < 30; ++press) harness.Tap({100, 100});
    EXPECT_EQ(counter.pressesSeen, 30);
}

TEST(FrameLoop, PressWhileTimeStandsStillIsNotSeenLater) {
    Harness harness;
    FixedStepPressCounter& counter = GameObject::Create("Gun").AddComponent<FixedStepPressCounter>();
    Time::timeScale = 0.0f;
    harness.Tap({100, 100});
    harness.Step(3);
    Time::timeScale = 1.0f;
    harness.Step(10);
    EXPECT_EQ(counter.pressesSeen, 0);
}
