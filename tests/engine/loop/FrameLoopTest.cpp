/*
 * Checks the frame loop's order of calls, its time keeping, its dealings with the host and how
 * presses reach fixed steps. Small behaviours record or count what is called on them. Most tests
 * drive frames through Harness::Step with a chosen frame time; those about the host build a
 * FrameLoop on a scripted Platform and let Run go until that host closes or the game quits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

// Shared by the behaviours and some of the hosts, and it outlives each test, so a test that
// compares it clears it first.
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
    // Counts before it throws, so the number shows how often Update was entered, not how often it
    // finished.
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

}  // namespace

TEST(FrameLoop, AwakeAndStartOnceThenFixedUpdateLateInOrder) {
    Harness harness;
    calls.clear();
    // The tag is set only after AddComponent has returned, yet "a.Awake" is expected: Awake has to
    // wait for the first Step.
    GameObject::Create("a").AddComponent<Recorder>().tag = "a";
    GameObject::Create("b").AddComponent<Recorder>().tag = "b";
    // Each frame is as long as one fixed step, hence one FixedUpdate per frame. Awake and Start
    // appear in the first frame only.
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
        // At scale 10 each 0.02 s frame owes ten steps, 500 in all. Rounding in the summed time
        // may move one step past the end, so a difference of one is allowed.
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

TEST(FrameLoop, StepCapNeverBindsAtThirtyFramesASecondFastForwarded) {
    // Ten times fast-forward at 30 and at 60 frames a second: every scaled
    // second is simulated, step for step.
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 60.0f}) {
        Harness harness;
        Counter& counter = GameObject::Create("c").AddComponent<Counter>();
        Time::timeScale = 10.0f;
        // Two real seconds at scale 10 are 20 game seconds, or 1000 steps of 0.02 s. A frame of
        // 1/30 s needs 16 or 17 of them, so a step cap below that would make both checks fall
        // short.
        harness.StepSeconds(2.0f, frameTime);
        EXPECT_NEAR(counter.scaledTime, 20.0f, 1e-2f) << "frame " << frameTime;
        EXPECT_NEAR(counter.fixedSteps, 1000, 1) << "frame " << frameTime;
    }
}

TEST(FrameLoop, StallDoesNotSnowball) {
    Harness harness;
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    Time::timeScale = 10.0f;
    harness.Step(1, 1.0f);  // a one-second stall owes 500 steps
    EXPECT_EQ(counter.fixedSteps, Time::maximumFixedStepsPerFrame);
    // Time the capped steps did not cover is dropped, from deltaTime as well, so Update and
    // FixedUpdate agree on how much game time has passed.
    EXPECT_NEAR(counter.scaledTime, Time::maximumFixedStepsPerFrame * Time::fixedDeltaTime, 1e-4f)
        << "Update sees the game time the steps ran";

    // The frame after it runs only its own share: nothing is owed.
    counter.fixedSteps = 0;
    harness.Step(1, 1.0f / 60.0f);
    // 10 / 60 s is 8.33 steps: eight, or nine with a remainder carried over.
    EXPECT_LE(counter.fixedSteps, 9);
}

namespace {

// A host that notes what the loop asks of it.
struct ScriptedHost : Platform {
    // A reference, so the vector must outlive the host. Passing the global list weaves the host's
    // calls in with those of the behaviours.
    std::vector<std::string>& log;
    int framesOpen;
    bool canQuit = true;
    explicit ScriptedHost(std::vector<std::string>& into, int frames) : log(into), framesOpen(frames) {}
    bool PollEvents() override {
        log.push_back("poll");
        // The count is tested before it drops: with 3, three polls return true and the fourth
        // returns false. A host given 0 is closed from the start.
        return framesOpen-- > 0;
    }
    Drawable drawable() const override { return {390, 844, 3.0f}; }
    double FrameSeconds() override { return 0.05; }
    void PlayAudio() override { log.push_back("audio"); }
    void Present() override { log.push_back("present"); }
    std::string StorageFolder() const override { return "/nowhere"; }
    bool CanQuit() const override { return canQuit; }
};

struct Quitter : Behaviour {
    void Update() override {
        calls.push_back("update");
        Application::Quit();
    }
};

}  // namespace

TEST(FrameLoop, RunsFramesOnItsHostUntilTheHostCloses) {
    Harness harness;  // a blank engine
    calls.clear();
    GameObject::Create("u").AddComponent<Counter>();
    ScriptedHost host(calls, 3);
    FrameLoop loop(host);
    loop.beforeStep = [] { calls.push_back("before"); };
    loop.Run();
    const std::vector<std::string> frame = {"poll", "before", "audio", "present"};
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k) expected.insert(expected.end(), frame.begin(), frame.end());
    // The poll that returns false ends Run at once, with no step, audio or present after it.
    expected.push_back("poll");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Screen::width, 390);
    EXPECT_EQ(Screen::height, 844);
    EXPECT_FLOAT_EQ(Screen::pixelDensity, 3.0f);
    // Three frames of the host's 0.05 s each.
    EXPECT_NEAR(Time::time, 0.15, 1e-6) << "the host's clock drives the steps";
}

TEST(FrameLoop, WorkThatCanWaitStartsOnceTheFirstFrameIsShown) {
    Harness harness;
    calls.clear();
    FirstFrameGate gate;
    ScriptedHost host(calls, 2);
    FrameLoop loop(host, gate);
    // Queued before Run, yet expected only after the first "present". It then runs once, and the
    // second frame goes by without it.
    gate.WhenOpen("music", [] { calls.push_back("music"); });
    loop.Run();
    EXPECT_EQ(calls, (std::vector<std::string>{"poll", "audio", "present", "music", "poll", "audio", "present", "poll"}));

    FirstFrameGate unused;
    bool ran = false;
    {
        ScriptedHost closed(calls, 0);
        // Run is never called on this loop. It is destroyed at the end of the block, and that
        // alone has to open the gate.
        FrameLoop ended(closed, unused);
        unused.WhenOpen("music", [&] { ran = true; });
    }
    EXPECT_TRUE(ran) << "a loop that ends before any frame lets the work go";
}

TEST(FrameLoop, QuitEndsTheLoopOnlyWhereQuittingMeansSomething) {
    for (const bool canQuit : {true, false}) {
        Harness harness;
        calls.clear();
        GameObject::Create("q").AddComponent<Quitter>();
        // The host writes to a list of its own, so that calls holds nothing but updates and its
        // size is the number of frames played.
        std::vector<std::string> hostLog;
        ScriptedHost host(hostLog, 5);
        host.canQuit = canQuit;
        FrameLoop loop(host);
        loop.Run();
        EXPECT_EQ(Application::canQuit, canQuit);
        // Where quitting works, the first Update ends the loop. Elsewhere the request is ignored
        // and all five frames of the host are played.
        EXPECT_EQ(calls.size(), canQuit ? 1u : 5u) << (canQuit ? "a desktop quits" : "a browser tab plays on");
    }
}

TEST(FrameLoop, ExceptionIsLoggedAndNextFrameRuns) {
    Harness harness;
    Thrower& thrower = GameObject::Create("Bomb").AddComponent<Thrower>();
    // The second frame shows that a behaviour that threw is not switched off: its Update is
    // entered again.
    harness.Step(2);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_TRUE(harness.Logged("Exception in Update of 'Bomb': boom"));
}

namespace {

struct FixedStepPressCounter : Behaviour {
    int pressesSeen = 0;
    // Asks from FixedUpdate, where a press could be missed in a frame without a step or counted
    // twice in a frame with several.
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
    // At scale 0 no fixed step runs, so the press comes and goes without one to see it.
    harness.Tap({100, 100});
    harness.Step(3);
    Time::timeScale = 1.0f;
    // Ten frames of 1/60 s give about eight steps, enough for a press that had been kept waiting
    // to show up.
    harness.Step(10);
    EXPECT_EQ(counter.pressesSeen, 0);
}
