/*
 * Checks the drone's movement, shooting and death, the drift and removal of crystals, and the
 * timers that remove short-lived effects. Drone tests build a DroneField, adjust the enemy's
 * settings before the first step and then let the harness run; the first step also gives the drone
 * its starting health. Frames of 0.02 seconds are used where collisions matter, and frames of 1/8
 * or 1/4 second where distances and countdowns should come out exact. Outcomes are read from the
 * components, the log, and counts of objects by tag or name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Image.h"
#include "game/minigames/Crystal.h"
#include "game/minigames/Enemiesv2.h"
#include "game/minigames/destroyAfterTime.h"
#include "game/minigames/hitParticlesDestroy.h"

using namespace engine;
using starhop::Enemiesv2;

namespace {

// A frame that holds exactly one physics step.
constexpr float kStep = 0.02f;

// The player's ship, a drone with its sprite, trigger and health bar, and the
// projectile, radish and hit-effect templates under an inactive holder.
struct DroneField {
    Harness harness;
    GameObject* player = nullptr;
    GameObject* drone = nullptr;
    Enemiesv2* enemy = nullptr;
    SpriteRenderer* sprite = nullptr;
    Image* bar = nullptr;

    DroneField(Vector3 dronePosition, Vector3 playerPosition = Vector3(0.0f)) {
        // The player is tagged and placed before the drone is made, so it is there to be found as
        // the drone's target.
        player = &GameObject::Create("PlayerShip");
        player->tag = "Player";
        player->transform().SetPosition(playerPosition);

        GameObject& templates = GameObject::Create("Templates");
        templates.SetActive(false);
        // The name doubles as the tag, so copies can be counted by tag while the inactive original
        // stays out of the count.
        auto makeTemplate = [&](const std::string& name) -> GameObject& {
            GameObject& object = GameObject::Create(name);
            object.tag = name;
            object.transform().SetParent(&templates.transform());
            return object;
        };

        bar = &GameObject::Create("HealthBar").AddComponent<Image>();
        drone = &GameObject::Create("Drone");
        drone->transform().SetPosition(dronePosition);
        sprite = &drone->AddComponent<SpriteRenderer>();
        drone->AddComponent<SphereCollider>().isTrigger = true;
        enemy = &drone->AddComponent<Enemiesv2>();
        enemy->speed = 2.0f;
        enemy->startHealth = 3.0f;
        enemy->stoppingDistance = 5.0f;
        enemy->retreatDistance = 2.0f;
        // A wait of 100 seconds keeps shots out of the tests; the one about pace shortens it.
        enemy->startTimeBetweenShots = 100.0f;
        enemy->healthBar = bar;
        enemy->projectile = &makeTemplate("Shot");
        enemy->Raddish = &makeTemplate("Radish");
        enemy->hitParticlesGameObject = &makeTemplate("Puff");
        // The effect outlives the two steps of Hit, 0.04 seconds, so a test can still count it
        // afterwards.
        enemy->destroyHitParticlesAfterTime = 0.3f;
    }

    // A "Hurt" object appears on the drone for one physics step, then goes.
    void Hit() {
        // The dart is placed right on the drone, so the two overlap from the first step whatever
        // way the drone is facing.
        GameObject& dart = GameObject::Create("Dart");
        dart.tag = "Hurt";
        dart.transform().SetPosition(drone->transform().position());
        dart.AddComponent<SphereCollider>().isTrigger = true;
        harness.Step(1, kStep);
        // Removing the dart after a single step keeps one dart to one hit; the step that follows
        // lets the removal take effect before the caller looks.
        Destroy(dart);
        harness.Step(1, kStep);
    }

    static std::size_t Count(const std::string& tag) { return GameObject::FindGameObjectsWithTag(tag).size(); }
    // The result has no sign, so passing the player would still show as a positive distance.
    float distance() const {
        return glm::distance(drone->transform().position(), player->transform().position());
    }
};

}  // namespace

TEST(Drone, ClosesInHoldsOrBacksOffByDistance) {
    struct Case {
        float stop, retreat, start, after;
    };
    // Speed 2 and frames of 1/8 second: a quarter unit per frame.
    const Case cases[] = {
        {5, 2, 8, 7.75f},  // far: closes in
        {5, 2, 5, 5},      // exactly at the stopping distance: holds
        {5, 2, 3, 3},      // in range: holds
        {5, 2, 2, 2},      // exactly at the retreat distance: holds
        {5, 2, 1, 1.25f},  // too close: backs off
        {0, 0, 0.1f, 0},   // never past the player
        {5, 2, 0, 0},      // on the player: no direction to back off along
    };
    for (const Case& c : cases) {
        // With the player at the origin, the x coordinate given here is also the starting
        // distance.
        DroneField field({c.start, 0.0f, 0.0f});
        field.enemy->stoppingDistance = c.stop;
        field.enemy->retreatDistance = c.retreat;
        // One frame moves the drone 2 * 0.125 = 0.25, so 8 becomes 7.75 and 1 becomes 1.25. From
        // 0.1 an unlimited move would end 0.15 beyond the player, which is why that case expects
        // 0.
        field.harness.Step(1, 0.125f);
        EXPECT_NEAR(field.distance(), c.after, 1e-5f) << "from " << c.start;
        EXPECT_EQ(field.drone->transform().position().y, 0.0f);
        // With the drone exactly on the player the direction has zero length, and normalising it
        // would give NaN.
        EXPECT_FALSE(std::isnan(field.drone->transform().position().x));
    }
}

// FollowPlayer only ever closes in, toward the target found at creation; it
// never backs off, and with no target left it does nothing.
TEST(Drone, FollowPlayerClosesInOnlyWhenBeyondTheStoppingDistance) {
    struct Case {
        const char* what;
        float start, after;
        bool targetGone = false;
    };
    // Speed 2 and a frame of 1/8 second: a quarter unit.
    const Case cases[] = {
        {"far", 8, 7.75f},
        {"at the stopping distance", 5, 5},
        {"in range", 3, 3},
        {"too close: no backing off", 1, 1},
        {"no target", 8, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DroneField field({c.start, 0.0f, 0.0f});
        field.enemy->target = field.player;  // as the drone's creation finds it
        if (c.targetGone) {
            Destroy(*field.player);
            // This step carries out the removal but also runs the drone's own frame, in which it
            // may move, so it is put back at its start below.
            field.harness.Step(1, kStep);
            field.drone->transform().SetPosition({c.start, 0.0f, 0.0f});
        }
        // FollowPlayer is called directly, outside a frame of the harness, so the frame time has
        // to be set by hand.
        Time::deltaTime = 0.125f;
        field.enemy->FollowPlayer();
        EXPECT_NEAR(field.drone->transform().position().x, c.after, 1e-5f);
    }
}

TEST(Drone, ShootsAtTheSamePaceWhileChasingHoldingOrBackingOff) {
    // Against the stopping distance 5 and retreat distance 2, these starts make the drone chase,
    // hold and back off in turn.
    for (const float start : {100.0f, 3.0f, 1.0f}) {
        DroneField field({start, 0.0f, 0.0f});
        // At this speed the drone covers at most 0.01 * 3.75 = 0.0375 units in the 30 frames, so
        // it stays in the range it started in.
        field.enemy->speed = 0.01f;
        // The first shot waits out a whole interval as well, so the shots fall nine frames apart
        // starting at frame 9, not at frame 1.
        field.enemy->startTimeBetweenShots = 1.0f;
        std::vector<int> shotFrames;
        for (int frame = 1; frame <= 30; ++frame) {
            // The shot template has no component that would remove a copy, so the count rises only
            // when a new shot is fired.
            const std::size_t before = DroneField::Count("Shot");
            field.harness.Step(1, 0.125f);
            if (DroneField::Count("Shot") > before) {
                shotFrames.push_back(frame);
                const GameObject& shot = *GameObject::FindGameObjectsWithTag("Shot").back();
                EXPECT_EQ(shot.transform().position(), field.drone->transform().position());
                // Shots start unrotated, whichever way the player lies.
                EXPECT_EQ(shot.transform().rotation(), kIdentityRotation);
            }
        }
        // One second counted down in eight frames; the shot comes the frame after.
        EXPECT_EQ(shotFrames, (std::vector<int>{9, 18, 27})) << "from " << start;
    }
}

TEST(Drone, ThreeHitsEmptyTheBarAndLeaveOneRadishAtThePlayer) {
    DroneField field({10.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 4.0f});
    // The drone is about 8.06 from the player, between the retreat distance 2 and this 100, so it
    // holds its place throughout the hits.
    field.enemy->stoppingDistance = 100.0f;
    field.harness.Step(1, kStep);
    ASSERT_EQ(field.enemy->health, 3.0f);

    // The bar shows health over starting health: 2/3, 1/3 and then 0.
    const float bars[] = {2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        field.Hit();
        EXPECT_FLOAT_EQ(field.enemy->health, 2.0f - k);
        EXPECT_FLOAT_EQ(field.bar->fillAmount, bars[k]) << "hit " << k + 1;
        // The third hit brings health to 0 and removes the drone, so the flash and its recovery
        // are checked only after the first two.
        if (k < 2) {
            EXPECT_TRUE(field.enemy->hit);
            EXPECT_EQ(field.sprite->color, Color::red());
            EXPECT_EQ(DroneField::Count("Puff"), 1u) << "each hit leaves an effect";
            // Added to the steps already spent in Hit, this passes the 0.3 second delay and lets
            // the hit flag and colour recover before the next dart.
            field.harness.StepSeconds(0.3f, kStep);
            EXPECT_FALSE(field.enemy->hit);
            EXPECT_EQ(field.sprite->color, Color::white());
            EXPECT_EQ(DroneField::Count("Puff"), 0u) << "the effect goes after its delay";
            EXPECT_TRUE(field.drone->activeSelf());
        }
    }
    // One line per hit also shows that no dart was counted twice.
    EXPECT_EQ(std::count(field.harness.LogLines().begin(), field.harness.LogLines().end(), "Collision Detected"), 3);

    // Dead: gone, with one radish where the player's ship is, and it stays so.
    EXPECT_FALSE(field.drone->activeSelf());
    // Further steps would reveal a second radish if the death were handled again.
    field.harness.Step(10, kStep);
    const auto radishes = GameObject::FindGameObjectsWithTag("Radish");
    ASSERT_EQ(radishes.size(), 1u);
    EXPECT_EQ(radishes[0]->transform().position(), Vector3(3.0f, 0.0f, 4.0f));
}

TEST(Drone, WithoutRaddishTheRadishStaysWhereTheDroneWas) {
    struct Case {
        int raddish;
        Vector3 radishAt;
    };
    // With raddish at 0 the radish is left at the drone's place, (10, 0, 0); with 1 it goes to the
    // player's, (3, 0, 4).
    for (const Case c : {Case{0, {10.0f, 0.0f, 0.0f}}, Case{1, {3.0f, 0.0f, 4.0f}}}) {
        DroneField field({10.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 4.0f});
        // A turn of 30 degrees, which neither the player nor the template has, shows that the
        // radish takes its rotation from the drone in both cases.
        const Quaternion turned = EulerDegrees(0.0f, 0.0f, 30.0f);
        field.drone->transform().SetRotation(turned);
        field.enemy->raddish = c.raddish;
        // One point of health makes a single hit deadly.
        field.enemy->startHealth = 1.0f;
        field.enemy->stoppingDistance = 100.0f;
        field.harness.Step(1, kStep);
        field.Hit();
        const auto radishes = GameObject::FindGameObjectsWithTag("Radish");
        ASSERT_EQ(radishes.size(), 1u) << c.raddish;
        EXPECT_EQ(radishes[0]->transform().position(), c.radishAt) << c.raddish;
        EXPECT_EQ(radishes[0]->transform().rotation(), turned);
    }
}

TEST(Drone, NoStartHealthShowsAnEmptyBar) {
    // A plain division would fail for both values: 0 leads to -1 / 0, and -2 gives -3 / -2 = 1.5,
    // more than a full bar. The bar has to read 0 instead.
    for (const float startHealth : {0.0f, -2.0f}) {
        DroneField field({10.0f, 0.0f, 0.0f});
        field.enemy->startHealth = startHealth;
        // The hit lands in the first physics step, before the drone's first frame removes it.
        GameObject& dart = GameObject::Create("Dart");
        dart.tag = "Hurt";
        dart.transform().SetPosition({10.0f, 0.0f, 0.0f});
        dart.AddComponent<SphereCollider>().isTrigger = true;
        field.harness.Step(1, kStep);
        EXPECT_EQ(field.enemy->health, startHealth - 1.0f);
        EXPECT_EQ(field.bar->fillAmount, 0.0f) << startHealth;
        EXPECT_FALSE(field.drone->activeSelf());
        // The drone is hit and already out of health in the same step, yet it must leave just one
        // radish.
        EXPECT_EQ(DroneField::Count("Radish"), 1u);
    }
}

TEST(Crystal, DriftsAndVanishesAtTheEndOfItsLifetime) {
    Harness harness;
    GameObject& shard = GameObject::Create("Shard");
    shard.transform().SetRotation(EulerDegrees(0.0f, -90.0f, 0.0f));  // right axis along +z
    auto& crystal = shard.AddComponent<starhop::Crystal>();
    crystal.speed = 1.5f;
    crystal.deltemagic = 4.0f;
    // Stops 0.1 seconds short of the 4 second lifetime; the 0.12 added further down ends at 4.02,
    // just past it.
    harness.StepSeconds(3.9f, kStep);
    ASSERT_NE(GameObject::Find("Shard"), nullptr);
    EXPECT_EQ(crystal.CurrentSpeed, 1.5f);
    // The distance is compared with the crystal's own timer rather than with 3.9, so a rounding
    // difference in the number of steps does not matter.
    EXPECT_NEAR(shard.transform().position().z, 1.5f * crystal.TimetoMagic, 1e-3f);
    EXPECT_NEAR(shard.transform().position().x, 0.0f, 1e-4f);
    harness.StepSeconds(0.12f, kStep);
    EXPECT_EQ(GameObject::Find("Shard"), nullptr);
    // The "Respawn" line goes with touching an edge, so running out of time must not log it.
    EXPECT_FALSE(harness.Logged("Respawn"));
}

TEST(Crystal, TouchingAnEdgeRemovesItAtOnce) {
    // Trigger and solid colliders report contact in different ways, and the crystal has to answer
    // to both.
    for (const bool trigger : {true, false}) {
        Harness harness;
        GameObject& edge = GameObject::Create("Border");
        edge.tag = "Edge";
        edge.transform().SetPosition({1.0f, 0.0f, 0.0f});
        edge.AddComponent<BoxCollider>().isTrigger = trigger;
        GameObject& shard = GameObject::Create("Shard");
        shard.AddComponent<SphereCollider>();
        auto& crystal = shard.AddComponent<starhop::Crystal>();
        crystal.speed = 1.0f;
        // The long lifetime leaves the edge as the only cause for the crystal to vanish within one
        // step.
        crystal.deltemagic = 100.0f;
        harness.Step(1, kStep);
        EXPECT_EQ(GameObject::Find("Shard"), nullptr) << (trigger ? "trigger" : "solid");
        EXPECT_TRUE(harness.Logged("Respawn"));
    }
}

TEST(RemovalTimers, RemoveAtTheFirstRequestsTime) {
    // Both components take their delay from a field of the same name, so one check can serve for
    // the two of them.
    const std::function<void(GameObject&)> carriers[] = {
        [](GameObject& o) { o.AddComponent<starhop::hitParticlesDestroy>().destroyHitParticlesAfterTime = 2.0f; },
        [](GameObject& o) { o.AddComponent<starhop::destroyAfterTime>().destroyHitParticlesAfterTime = 2.0f; },
    };
    for (const auto& carry : carriers) {
        Harness harness;
        carry(GameObject::Create("Puff"));
        // Frames of a quarter second: the first frame ends at 0.25, the removal is due at 2.25.
        harness.Step(8, 0.25f);
        // Eight frames end at 2.0 seconds, before the removal is due; the ninth ends at 2.25. If
        // later frames could push the removal back, the object would still be there after the
        // ninth.
        EXPECT_NE(GameObject::Find("Puff"), nullptr);
        harness.Step(1, 0.25f);
        EXPECT_EQ(GameObject::Find("Puff"), nullptr);
    }
}
