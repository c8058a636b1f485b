/*
 * Checks which behaviours run in a frame and in what order, when behaviours are added, passes are
 * nested or parents change in the middle of it. Small behaviours write their labels to the shared
 * list calls as their hooks run, and the tests compare that list with the expected order after a
 * step. The order is by object as created, then by component on the object, whenever the component
 * was added. The last test leaves the list aside and checks the active state through a chain of
 * parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

// Shared by the tests in this file, so each test that reads it clears it before the frames it
// checks.
std::vector<std::string> calls;

struct Updates : Behaviour {
    std::string label;
    void Update() override { calls.push_back(label); }
};
// Its Update comes from the class between it and Behaviour.
struct InheritsUpdate : Updates {};

// Adds a behaviour to an older object while the frame's Update pass runs.
struct AddsToOlder : Behaviour {
    GameObject* older = nullptr;
    bool added = false;
    void Update() override {
        if (added) return;
        added = true;
        // The older object's turn in this pass is already over, so the new behaviour has to wait
        // for the next frame yet then run before this object.
        older->AddComponent<Updates>().label = "late on first";
    }
};

// Draws a line in the OnGUI pass, and in its Update runs that whole pass
// inside the Update pass, adding a behaviour as it goes.
struct RunsAPassWithinAPass : Updates {
    GameObject* joinOn = nullptr;
    void Update() override {
        // Its own label is recorded before the inner pass, which puts "nested" ahead of "gui
        // nested".
        Updates::Update();
        engine::Engine::RunGUI();
    }
    void OnGUI() override {
        calls.push_back("gui " + label);
        // The exchange clears joinOn before the component is added, so only one behaviour joins
        // however often the pass runs.
        if (joinOn) std::exchange(joinOn, nullptr)->AddComponent<Updates>().label = "joined in the inner pass";
    }
};

}  // namespace

TEST(BehaviourLists, APassWithinAPassLeavesTheOuterWalkWhole) {
    Harness harness;
    GameObject& first = GameObject::Create("first");
    first.AddComponent<Updates>().label = "first";
    RunsAPassWithinAPass& nested = GameObject::Create("nested").AddComponent<RunsAPassWithinAPass>();
    nested.label = "nested";
    GameObject::Create("last").AddComponent<Updates>().label = "last";
    harness.Step();  // everyone starts
    nested.joinOn = &first;
    for (int frame = 0; frame < 2; ++frame) {
        calls.clear();
        Engine::Step(1.0f / 60.0f);
        // In frame 0 the newcomer is left out and "last" still runs once, although the list
        // changed under the outer walk. In frame 1 the newcomer follows "first", whose object it
        // sits on.
        const std::vector<std::string> expected =
            frame == 0 ? std::vector<std::string>{"first", "nested", "gui nested", "last"}
                       : std::vector<std::string>{"first", "joined in the inner pass", "nested", "gui nested", "last"};
        EXPECT_EQ(calls, expected) << "frame " << frame;
    }
}

TEST(BehaviourLists, HooksComeFromTheClassAndItsBases) {
    Harness harness;
    calls.clear();
    // InheritsUpdate declares no hook itself, so a label in the list shows that the inherited
    // Update was found.
    GameObject::Create("a").AddComponent<InheritsUpdate>().label = "inherited";
    harness.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"inherited"});
}

TEST(BehaviourLists, ABehaviourAddedMidPassStartsNextFrameInTheWorldsOrder) {
    Harness harness;
    calls.clear();
    GameObject& first = GameObject::Create("first");
    first.AddComponent<Updates>().label = "first";
    GameObject& second = GameObject::Create("second");
    second.AddComponent<AddsToOlder>().older = &first;
    second.AddComponent<Updates>().label = "second";

    harness.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "no one runs twice, nothing new runs yet";
    calls.clear();
    harness.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late on first", "second"}))
        << "the first object's components, then the second's";
}

TEST(BehaviourLists, ActivityFollowsSetActiveAndNewParents) {
    Harness harness;
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child");
    GameObject& grandchild = GameObject::Create("grandchild");
    child.transform().SetParent(&root.transform());
    grandchild.transform().SetParent(&child.transform());

    root.SetActive(false);
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // With no parent, only the object's own flag counts, and that was never switched off.
    grandchild.transform().SetParent(nullptr);
    EXPECT_TRUE(grandchild.activeInHierarchy()) << "out from under an inactive parent";
    grandchild.transform().SetParent(&child.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "back under it";

    // Switched off while root is off too, so that turning root on again leaves one inactive link
    // in the chain.
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "its parent is still off";
    child.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf() && root.activeInHierarchy());
}
