#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/Harness.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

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
        older->AddComponent<Updates>().label = "late on first";
    }
};

}  // namespace

TEST(BehaviourLists, HooksComeFromTheClassAndItsBases) {
    Harness harness;
    calls.clear();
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
    grandchild.transform().SetParent(nullptr);
    EXPECT_TRUE(grandchild.activeInHierarchy()) << "out from under an inactive parent";
    grandchild.transform().SetParent(&child.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "back under it";

    child.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "its parent is still off";
    child.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf() && root.activeInHierarchy());
}
