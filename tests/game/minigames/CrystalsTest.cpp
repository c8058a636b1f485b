/*
 * Checks that loose crystals drift in at intervals while a hunt runs, and that a tap on one trades
 * a bullet for food. Each test builds a fresh CrystalField, which ties the drift and the catch to
 * the same hunt, then sets StartGame and steps the harness. Spawn times are counted in simulated
 * seconds, while taps go through the camera to a screen point and last one physics step. Results
 * are read from the hunt's counters and from the number of active objects carrying a tag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/minigames/Crystal.h"
#include "game/minigames/CrystalCatch.h"
#include "game/minigames/CrystalDrift.h"
#include "game/minigames/HuntingMiniGame.h"
#include "tests/support/TopDownHunt.h"

using namespace engine;
using starhop::Crystal;
using starhop::CrystalCatch;
using starhop::CrystalDrift;
using starhop::HuntingMiniGame;
using starhop::testing::TopDownHunt;

namespace {

// One frame of this length holds exactly one physics step, so a press is
// seen by exactly one step of the hunt.
constexpr float kStep = 0.02f;

// A hunt seen from above with loose crystals: the drift with two spawn
// points, the catch, and templates for a crystal (tagged "Loose") and its
// sparkle under an inactive holder.
struct CrystalField {
    // Members are initialised in the order they are declared: the harness comes first, then the
    // view built on it, and only then the camera and hunt pointers read out of that view.
    Harness harness;
    TopDownHunt view;
    Camera* camera = view.camera;
    HuntingMiniGame* hunt = view.hunt;
    CrystalDrift* drift = nullptr;
    CrystalCatch* catcher = nullptr;
    GameObject* crystalTemplate = nullptr;

    CrystalField() {
        GameObject& templates = GameObject::Create("Templates");
        // The template shares the tag "Loose" with its copies. The tests expect a count of zero
        // while it exists, so it has to stay under this inactive holder to be left out of the
        // search.
        templates.SetActive(false);
        crystalTemplate = &GameObject::Create("Crystal");
        crystalTemplate->tag = "Loose";
        crystalTemplate->transform().SetParent(&templates.transform());
        crystalTemplate->AddComponent<SphereCollider>().isTrigger = true;
        Crystal& rule = crystalTemplate->AddComponent<Crystal>();
        // A lifetime of 100 seconds outlasts every test that spawns copies, so a changed count is
        // never a crystal expiring.
        rule.deltemagic = 100.0f;
        GameObject& sparkle = GameObject::Create("Sparkle");
        sparkle.tag = "Sparkle";
        sparkle.transform().SetParent(&templates.transform());

        GameObject& spawner = GameObject::Create("Crystal Drift");
        drift = &spawner.AddComponent<CrystalDrift>();
        drift->Hunt = hunt;
        drift->CrystalTemplate = crystalTemplate;
        drift->IntervalSeconds = 1.0f;
        for (int k = 0; k < 2; ++k) {
            GameObject& point = GameObject::Create("Crystal Spawn " + std::to_string(k));
            // The points differ in both place and heading, (z 0, yaw 0) and (z 4, yaw 20), so a
            // crystal that matches one in both respects took its whole pose from it.
            point.transform().SetPosition({-8.0f, 0.0f, 4.0f * k});
            point.transform().SetRotation(EulerDegrees(0.0f, 20.0f * k, 0.0f));
            drift->Spawnpoints.push_back(&point);
        }
        catcher = &spawner.AddComponent<CrystalCatch>();
        catcher->Hunt = hunt;
        catcher->CrystalsPerCatch = 2;
        catcher->Sparkle = &sparkle;
    }

    static std::size_t Count(const std::string& tag) { return GameObject::FindGameObjectsWithTag(tag).size(); }

    // A loose crystal standing still at `at`.
    GameObject& CrystalAt(Vector3 at) {
        GameObject& crystal = GameObject::Create("Loose Crystal");
        crystal.tag = "Loose";
        crystal.transform().SetPosition(at);
        crystal.AddComponent<SphereCollider>().isTrigger = true;
        crystal.AddComponent<Crystal>().deltemagic = 100.0f;
        return crystal;
    }

    // Projects the world position to the screen, then holds the press for one physics step and the
    // release for another. By the time it returns, a caught crystal is already gone and its
    // sparkle can be counted.
    void TapAt(Vector3 world) {
        const Vector2 point(camera->WorldToScreenPoint(world));
        harness.Press(point);
        harness.Step(1, kStep);
        harness.Release(point);
        harness.Step(1, kStep);
    }
};

}  // namespace

TEST(CrystalDrift, OneCrystalAnIntervalFromASpawnPointWhileAHuntRuns) {
    CrystalField field;
    field.hunt->StartGame = true;
    // With an interval of 1 second, crystals come at about 1, 2 and 3 seconds; stopping at 3.5
    // leaves half an interval of slack on either side.
    field.harness.StepSeconds(3.5f, kStep);
    const auto crystals = GameObject::FindGameObjectsWithTag("Loose");
    ASSERT_EQ(crystals.size(), 3u);
    for (const GameObject* crystal : crystals) {
        bool atAPoint = false;
        for (const auto& point : field.drift->Spawnpoints)
            atAPoint = atAPoint || (crystal->transform().position() == point->transform().position() &&
                                    crystal->transform().rotation() == point->transform().rotation());
        EXPECT_TRUE(atAPoint) << crystal->name;
        EXPECT_TRUE(crystal->activeInHierarchy()) << "a copy drifts though its template waits";
    }
}

// Between hunts nothing drifts in, and a new hunt waits a whole interval for
// its first crystal rather than carrying over the last one's time.
TEST(CrystalDrift, NothingBetweenHuntsAndEachHuntStartsItsOwnInterval) {
    CrystalField field;
    field.hunt->StartGame = true;
    // Stops just short of the first crystal. Were this time carried over, the second hunt would
    // reach 0.9 + 0.9 = 1.8 seconds and spawn one too early.
    field.harness.StepSeconds(0.9f, kStep);
    field.hunt->StartGame = false;
    field.harness.StepSeconds(5.0f, kStep);
    EXPECT_EQ(CrystalField::Count("Loose"), 0u);
    field.hunt->StartGame = true;
    field.harness.StepSeconds(0.9f, kStep);
    EXPECT_EQ(CrystalField::Count("Loose"), 0u);
    // Brings the second hunt to 1.1 seconds, just past its own first interval.
    field.harness.StepSeconds(0.2f, kStep);
    EXPECT_EQ(CrystalField::Count("Loose"), 1u);
}

TEST(CrystalDrift, NoSpawnPointsDriftNothing) {
    CrystalField field;
    field.drift->Spawnpoints.clear();
    field.hunt->StartGame = true;
    field.harness.StepSeconds(3.0f, kStep);
    EXPECT_EQ(CrystalField::Count("Loose"), 0u);
    // An empty list of points is an accepted setup, so three intervals pass without a log line
    // either.
    EXPECT_TRUE(field.harness.LogLines().empty());
}

TEST(CrystalCatch, ATapOnACrystalAddsToTheHuntAndCostsItsBullet) {
    CrystalField field;
    field.hunt->StartGame = true;
    field.hunt->Bullets = 5;
    // Starting from 1 rather than 0 shows that a catch adds to the food: 1 + 2 = 3.
    field.hunt->Food = 1;
    field.CrystalAt({2.0f, 0.0f, 1.0f});
    // Gives the new crystal a step in the world before the press arrives.
    field.harness.Step(1, kStep);
    field.TapAt({2.0f, 0.0f, 1.0f});
    EXPECT_EQ(field.hunt->Food, 3);
    EXPECT_EQ(field.catcher->Caught, 1);
    EXPECT_EQ(field.hunt->Bullets, 4);
    EXPECT_EQ(CrystalField::Count("Loose"), 0u);
    const auto sparkles = GameObject::FindGameObjectsWithTag("Sparkle");
    ASSERT_EQ(sparkles.size(), 1u);
    // The sparkle must appear where the crystal was, not at its template's position.
    EXPECT_EQ(sparkles[0]->transform().position(), Vector3(2.0f, 0.0f, 1.0f));
}

TEST(CrystalCatch, CatchesOnlyACrystalInARunningHuntInView) {
    struct Case {
        const char* what;
        bool running, cameraOn;
        Vector3 tap;
        bool caught;
    };
    const Case cases[] = {
        {"on the crystal", true, true, {2.0f, 0.0f, 1.0f}, true},
        {"beside it", true, true, {-3.0f, 0.0f, -3.0f}, false},
        {"no hunt running", false, true, {2.0f, 0.0f, 1.0f}, false},
        {"the hunting view is not shown", true, false, {2.0f, 0.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new field for each case keeps food, catches and leftover objects from reaching the
        // next one.
        CrystalField field;
        field.hunt->StartGame = c.running;
        // Bullets are at hand in all cases, so an empty supply cannot explain a missed catch.
        field.hunt->Bullets = 5;
        field.CrystalAt({2.0f, 0.0f, 1.0f});
        field.harness.Step(1, kStep);
        // Switched off only after the first step, so apart from the hidden view this case matches
        // the successful one.
        field.camera->enabled = c.cameraOn;
        field.TapAt(c.tap);
        EXPECT_EQ(field.catcher->Caught, c.caught ? 1 : 0);
        EXPECT_EQ(field.hunt->Food, c.caught ? 2 : 0);
        EXPECT_EQ(CrystalField::Count("Loose"), c.caught ? 0u : 1u);
        EXPECT_EQ(CrystalField::Count("Sparkle"), c.caught ? 1u : 0u);
    }
}

// A crystal whose time ran out in this very frame is already on its way:
// a tap on it then catches nothing.
TEST(CrystalCatch, ACrystalAtTheEndOfItsLifetimeCannotBeCaught) {
    CrystalField field;
    field.hunt->StartGame = true;
    field.hunt->Bullets = 5;
    // Its second physics step ends it: the frame of the press.
    field.CrystalAt({2.0f, 0.0f, 1.0f}).GetComponent<Crystal>()->deltemagic = 2.0f * kStep;
    field.harness.Step(1, kStep);
    field.TapAt({2.0f, 0.0f, 1.0f});
    EXPECT_EQ(field.catcher->Caught, 0);
    EXPECT_EQ(field.hunt->Food, 0);
    // The crystal is gone through its own timer, so the zero counts above are what tell this apart
    // from a catch.
    EXPECT_EQ(CrystalField::Count("Loose"), 0u);
}
