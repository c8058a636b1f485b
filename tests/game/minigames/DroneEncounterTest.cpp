// The drone fight as the ship view plays it: the ship's gun, the shots of
// both sides, the radish and the fight's course around Enemiesv2.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/minigames/Bolt.h"
#include "game/minigames/DroneFight.h"
#include "game/minigames/DroneShot.h"
#include "game/minigames/Enemiesv2.h"
#include "game/minigames/RadishPickup.h"
#include "game/minigames/ShipGun.h"
#include "game/minigames/destroyAfterTime.h"
#include "game/voyage/ShipStats.h"

using namespace engine;
using namespace starhop;

namespace {

// Makes a trigger sphere parented under the holder, so a template stays out of the running scene
// for as long as the holder is inactive, whatever its own active flag says.
GameObject& Template(GameObject& holder, const std::string& name, float radius) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&holder.transform());
    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    return object;
}

// A halted ship seen from behind, a drone waiting switched off, the gun, the
// templates and the fight's display, wired as the ship view wires them.
struct Encounter {
    // Declared first, so the harness exists before the constructor body creates any object and is
    // destroyed after the other members.
    Harness harness;
    GameObject* ship = nullptr;
    Camera* camera = nullptr;
    Enemiesv2* drone = nullptr;
    ShipGun* gun = nullptr;
    DroneFight* fight = nullptr;
    Canvas* display = nullptr;
    Text* notice = nullptr;
    Button* button = nullptr;

    Encounter() {
        // These are static and outlive one Encounter. Every test counts from 50: 62 food after the
        // radish, 48 fuel after one landed shot.
        ShipStats::Fuel = 50.0f;
        ShipStats::Food = 50.0f;
        ship = &GameObject::Create("Ship");
        ship->tag = "Player";
        ship->AddComponent<BoxCollider>().size = {3, 2, 7};
        GameObject& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0, 5, -20});
        camera = &eye.AddComponent<Camera>();

        GameObject& ui = GameObject::Create("Display");
        display = &ui.AddComponent<Canvas>();
        // Starts switched off so that a test can see Begin turn it on.
        display->enabled = false;
        ui.AddComponent<RectTransform>();
        GameObject& noticeObject = GameObject::Create("Notice");
        noticeObject.transform().SetParent(&ui.transform());
        noticeObject.AddComponent<RectTransform>();
        notice = &noticeObject.AddComponent<Text>();
        Text& headline = GameObject::Create("Headline").AddComponent<Text>();
        Image& bar = GameObject::Create("Bar").AddComponent<Image>();
        // A button over the bottom left corner of the screen.
        GameObject& buttonObject = GameObject::Create("Corner Button");
        buttonObject.transform().SetParent(&ui.transform());
        RectTransform& rect = buttonObject.AddComponent<RectTransform>();
        // Both anchors sit in the bottom left corner and only offsetMax is set, so the button
        // spans 200 by 200 from there. The tap at (50, 50) further down relies on this.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.offsetMax = {200, 200};
        buttonObject.AddComponent<Image>();
        button = &buttonObject.AddComponent<Button>();

        GameObject& templates = GameObject::Create("Templates");
        // The holder must be inactive: the radish template carries the "Radish" tag, and the first
        // test expects a search for that tag to find nothing once the pickup is gone.
        templates.SetActive(false);
        GameObject& shot = Template(templates, "Shot", 0.5f);
        DroneShot& flight = shot.AddComponent<DroneShot>();
        flight.Speed = 30.0f;
        flight.FuelPerHit = 2.0f;
        flight.Notice = *notice;
        GameObject& bolt = Template(templates, "Bolt", 0.5f);
        // The same tag is put on the wall in the shot test, which stands in for a bolt there.
        bolt.tag = "Hurt";
        bolt.AddComponent<Bolt>();
        bolt.AddComponent<destroyAfterTime>().destroyHitParticlesAfterTime = 1.0f;
        GameObject& radish = Template(templates, "Radish", 0.5f);
        radish.tag = "Radish";
        RadishPickup& pickup = radish.AddComponent<RadishPickup>();
        // At 40 units a second the roughly 30 units to the ship take about 0.77 s, which fits
        // inside the 1.2 s the first test waits.
        pickup.Speed = 40.0f;
        pickup.FoodGain = 12.0f;
        pickup.Notice = *notice;
        GameObject& burst = GameObject::Create("Burst");
        burst.transform().SetParent(&templates.transform());

        GameObject& droneObject = GameObject::Create("Drone");
        droneObject.transform().localScale = Vector3(6.0f);
        droneObject.AddComponent<SpriteRenderer>();
        auto& body = droneObject.AddComponent<SphereCollider>();
        body.isTrigger = true;
        body.radius = 0.5f;
        drone = &droneObject.AddComponent<Enemiesv2>();
        drone->speed = 10.0f;
        drone->raddish = 0;
        // Each hit takes one point, so three taps bring the drone down.
        drone->startHealth = 3.0f;
        drone->stoppingDistance = 30.0f;
        drone->retreatDistance = 20.0f;
        drone->startTimeBetweenShots = 100.0f;  // no shots unless a case wants them
        drone->healthBar = bar;
        drone->projectile = shot;
        drone->Raddish = radish;
        drone->hitParticlesGameObject = burst;
        drone->destroyHitParticlesAfterTime = 0.2f;
        // Stays off until Begin. Until then its health reads 0 rather than 3, as the "before the
        // fight" case expects.
        droneObject.SetActive(false);

        GameObject& fightObject = GameObject::Create("Fight");
        gun = &fightObject.AddComponent<ShipGun>();
        gun->Camera = *camera;
        gun->Muzzle = *ship;
        // The ship's box reaches 3.5 units forward (half of 7), so a bolt's centre starts half a
        // unit ahead of the hull.
        gun->MuzzleOffset = {0, 0, 4};
        gun->BoltTemplate = bolt;
        // From the muzzle at z = 4 to the drone at z = 30 a bolt needs about 0.18 s, well within
        // the 0.35 s that TapAt waits.
        gun->BoltSpeed = 150.0f;
        gun->Target = droneObject;
        fight = &fightObject.AddComponent<DroneFight>();
        fight->Drone = *drone;
        fight->Ship = *ship;
        // This offset is about 30.6 units long (the root of 6² + 30²), just over the drone's
        // stopping distance of 30 and clear of its retreat distance of 20.
        fight->Approach = {0, 6, 30};
        fight->Display = *display;
        fight->Headline = headline;
        // Must match the tag on the radish template.
        fight->RewardTag = "Radish";
        fight->LingerSeconds = 1.0f;
        fight->FightingText = "fight";
        fight->DownText = "down";
        // Runs two frames with the drone still off, so each test begins with a scene that is
        // already running.
        harness.Step(2);
    }

    Vector2 OnScreen(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    // Reads the position at the moment of the call, so each tap is aimed anew even if the drone
    // has moved.
    Vector2 DroneOnScreen() const { return OnScreen(drone->transform().position()); }
    // A tap, then a third of a second for the bolt to arrive and the flash to pass.
    void TapAt(Vector2 point) {
        harness.Tap(point);
        harness.StepSeconds(0.35f);
    }
};

// Follows one fight from Begin to its end. The order matters: each stage checks the state the
// previous one left behind.
TEST(DroneEncounter, TapsOnTheDroneBringItDownAndItsRadishFeedsTheCrewOnce) {
    Encounter e;
    e.fight->Begin();
    e.harness.Step(1);
    EXPECT_TRUE(e.display->enabled);
    EXPECT_TRUE(e.drone->gameObject().activeSelf());
    EXPECT_EQ(e.drone->health, 3.0f);

    // Covers only the first two hits, after which the fight must still be running; the third one
    // ends it and is checked on its own.
    for (float health : {2.0f, 1.0f}) {
        e.TapAt(e.DroneOnScreen());
        EXPECT_EQ(e.drone->health, health);
        EXPECT_TRUE(e.fight->Running);
    }
    EXPECT_EQ(e.drone->healthBar->fillAmount, 1.0f / 3.0f);
    e.TapAt(e.DroneOnScreen());
    EXPECT_FALSE(e.drone->gameObject().activeSelf());
    EXPECT_TRUE(e.fight->Won);
    EXPECT_EQ(e.gun->Shots, 3);

    // The radish drifts 30 units to the ship, then the display lingers a second.
    e.harness.StepSeconds(1.2f);
    // The radish has reached the ship and is gone, raising food from 50 to 62, while the display
    // is still within its one second of lingering.
    EXPECT_EQ(GameObject::FindWithTag("Radish"), nullptr);
    EXPECT_FLOAT_EQ(ShipStats::Food, 62.0f);
    EXPECT_EQ(e.notice->text, "Radish salvaged: +12 food");
    EXPECT_TRUE(e.display->enabled);
    e.harness.StepSeconds(1.0f);
    EXPECT_FALSE(e.display->enabled);
    EXPECT_FALSE(e.fight->Running);

    // Over is over: the gun is silent and the fight does not begin again.
    e.harness.Tap(e.DroneOnScreen());
    e.fight->Begin();
    e.harness.Step(2);
    // Still the three shots from before, so the tap after the fight fired nothing.
    EXPECT_EQ(e.gun->Shots, 3);
    EXPECT_FALSE(e.drone->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ShipStats::Food, 62.0f);
}

// Shots and health are checked together because a miss and a tap that fires nothing both leave the
// drone unhurt; only the shot count tells them apart.
TEST(DroneEncounter, TheGunFiresOnlyAtTheFightAndNotFromTheInterface) {
    struct Case {
        const char* what;
        bool begin;
        bool onButton;
        Vector2 offset;  // from the drone on screen
        int shots;
        float health;
    };
    const Case cases[] = {
        {"on the drone", true, false, {0, 0}, 1, 2.0f},
        {"well beside the drone: a miss", true, false, {220, 0}, 1, 3.0f},
        {"on a button", true, true, {0, 0}, 0, 3.0f},
        {"before the fight", false, false, {0, 0}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so shots count from 0 and no earlier fight carries over.
        Encounter e;
        if (c.begin) e.fight->Begin();
        e.harness.Step(1);
        e.TapAt(c.onButton ? Vector2(50, 50) : e.DroneOnScreen() + c.offset);
        EXPECT_EQ(e.gun->Shots, c.shots);
        EXPECT_EQ(e.drone->health, c.health);
    }
}

TEST(DroneShot, ALandedShotLeaksFuelAndOneShotDownCostsNothing) {
    for (const bool shotDown : {false, true}) {
        SCOPED_TRACE(shotDown ? "shot down" : "landed");
        Encounter e;
        // Replaces the 100 s interval before Begin, so that the drone fires during this test.
        e.drone->startTimeBetweenShots = 0.5f;
        e.fight->Begin();
        e.harness.Step(1);
        if (shotDown) {
            // A wall of "Hurt" between the drone and the ship.
            GameObject& wall = GameObject::Create("Wall");
            wall.tag = "Hurt";
            // Halfway along the shot's path, which passes x = 0, y = 3 here. The wall spans 20
            // units to each side of that point, so the shot can't go round it.
            wall.transform().SetPosition({0, 3, 15});
            auto& box = wall.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {40, 40, 1};
        }
        // One shot fired at 0.5 s, flying 30 units at 30 a second.
        e.harness.StepSeconds(1.55f);
        EXPECT_FLOAT_EQ(ShipStats::Fuel, shotDown ? 50.0f : 48.0f);
        EXPECT_EQ(e.notice->text, shotDown ? "" : "Hit! -2 fuel");
    }
}

}  // namespace
