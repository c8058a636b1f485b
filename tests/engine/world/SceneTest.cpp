/*
 * Checks when a scene change takes effect and what it leaves in place. The registered scenes count
 * their loads in a class-wide Tally, and a Leaver in the menu asks for the game from its Update
 * and notes that its LateUpdate still runs. The tests ask for scenes by name or index, step the
 * harness and look at the active scene, the objects present and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

// No scene load resets these, so the test sets them itself before it starts.
struct Tally {
    inline static int loads = 0;  // class-wide: survives scene loads
    inline static std::vector<std::string> events;
};

// Asks for a scene in Update; records what still runs in the frame.
struct Leaver : Behaviour {
    std::string next;
    void Update() override {
        if (next.empty()) return;
        SceneManager::LoadScene(next);
        Tally::events.push_back("asked for " + next);
    }
    void LateUpdate() override { Tally::events.push_back("late update in " + SceneManager::GetActiveScene().name); }
};

void RegisterScenes() {
    // The registry outlives a test, so it is emptied first. The order of registering gives the
    // build index: Menu is 0 and Game is 1.
    SceneManager::ClearRegistry();
    SceneManager::Register("Menu", [] {
        ++Tally::loads;
        GameObject::Create("MenuRoot").AddComponent<Leaver>().next = "Game";
    });
    SceneManager::Register("Game", [] {
        ++Tally::loads;
        GameObject::Create("GameRoot");
    });
}

}  // namespace

TEST(Scene, LoadTakesEffectAtTheEndOfTheFrameAndKeepsClassWideFields) {
    Harness harness;
    RegisterScenes();
    Tally::loads = 0;
    Tally::events.clear();
    harness.LoadScene("Menu");
    harness.Step();  // the menu is built at the end of this frame
    ASSERT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    harness.Step();  // the menu asks for the game in Update
    // The late update comes after the request and still names Menu, so the switch waited for the
    // rest of the frame.
    EXPECT_EQ(Tally::events, (std::vector<std::string>{"asked for Game", "late update in Menu"}));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // One load for the menu and one for the game; the count was not reset in between.
    EXPECT_EQ(Tally::loads, 2);

    SceneManager::LoadScene(0);
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(Tally::loads, 3);
    SceneManager::ClearRegistry();
}

TEST(Scene, UnknownScenesAreRefusedWithALine) {
    Harness harness;
    RegisterScenes();
    harness.LoadScene("Game");
    harness.Step();
    SceneManager::LoadScene("Nowhere");
    // With two scenes the valid indices are 0 and 1, so 2 is the first one past the end.
    SceneManager::LoadScene(2);
    SceneManager::LoadScene(-1);
    harness.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_TRUE(harness.Logged("Scene 'Nowhere' is not in the build order; staying in the current scene"));
    EXPECT_TRUE(harness.Logged("Scene index 2 is outside the build order (2 scenes); staying in the current scene"));
    SceneManager::ClearRegistry();
}
