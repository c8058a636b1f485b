// The drone fight of the ship view: a pirate drone, waiting switched off
// until its story event starts the fight, the ship's gun, the shots both
// sides fire, the radish the beaten drone leaves, and the fight's display.
#include <string>

#include "engine/physics/Collider.h"
#include "game/minigames/Bolt.h"
#include "game/minigames/DroneFight.h"
#include "game/minigames/DroneShot.h"
#include "game/minigames/Enemiesv2.h"
#include "game/minigames/RadishPickup.h"
#include "game/minigames/ShipGun.h"
#include "game/minigames/destroyAfterTime.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/Ui.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

constexpr float kBoltSeconds = 1.2f;   // a bolt that reaches nothing is gone by then
constexpr float kShotSeconds = 5.0f;   // likewise a shot
constexpr float kBurstSeconds = 0.35f;  // a hit's burst

void Trigger(GameObject& object, float radius) {
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = radius;
}

void RemoveAfter(GameObject& object, float seconds) {
    object.AddComponent<destroyAfterTime>().destroyHitParticlesAfterTime = seconds;
}

struct FightDisplay {
    engine::Canvas* canvas = nullptr;
    engine::Text* headline = nullptr;
    engine::Image* health = nullptr;
    engine::Text* notice = nullptr;
};

// Under the status bar: whose drone it is, its health and what to do; above
// the controls, what the last shot or the radish did.
FightDisplay BuildDisplay() {
    FightDisplay display;
    display.canvas = &ui::MakeCanvas("Drone Fight", 8, false);
    GameObject& root = display.canvas->gameObject();
    GameObject& panel = ui::Panel(root, "Drone Panel", ui::Top(104, 108, 260)).gameObject();
    ui::Orient(panel, ui::Top(104, 108, 260), ui::Top(112, 190, 16));
    ui::Label(panel, "Drone Title", ui::Between({0, 1}, {0.4f, 1}, {20, -48}, {0, 10}), "Pirate drone",
              ui::kHeadingSize, TextAnchor::MiddleLeft, ui::kDanger)
        .bold = true;
    GameObject& back =
        ui::Panel(panel, "Drone Health Back", ui::Between({0.4f, 1}, {1, 1}, {10, -40}, {20, 16}), {0.2f, 0.1f, 0.12f, 1},
                  8.0f)
            .gameObject();
    display.health = &ui::Panel(back, "Drone Health", ui::Full(3), ui::kDanger, 6.0f);
    display.headline = &ui::Label(panel, "Drone Headline", ui::Between({0, 0}, {1, 0}, {20, 8}, {20, -50}), "",
                                  ui::kSmallSize, TextAnchor::MiddleLeft, ui::kInk);
    display.notice = &ui::Label(root, "Drone Notice", ui::Bottom(40, 96, 16), "", 26.0f, TextAnchor::MiddleCenter,
                                ui::kAccent);
    display.notice->bold = true;
    return display;
}

}  // namespace

void BuildDroneEncounter(Wiring& w) {
    const FightDisplay display = BuildDisplay();

    // Templates wait under a switched-off holder; only their copies fly.
    GameObject& templates = GameObject::Create("Drone Templates");
    templates.SetActive(false);

    GameObject& shot = kit::Sprite("Drone Shot", SpriteRenderer::Shape::Diamond, {1.0f, 0.35f, 0.2f, 1.0f}, {0, 0, 0},
                                   engine::kIdentityRotation, Vector3(1.8f), 4, &templates);
    Trigger(shot, 0.6f);
    DroneShot& flight = shot.AddComponent<DroneShot>();
    flight.Speed = kDroneShotSpeed;
    flight.FuelPerHit = kDroneFuelPerHit;
    flight.Notice = *display.notice;
    RemoveAfter(shot, kShotSeconds);

    GameObject& bolt = kit::Sprite("Ship Bolt", SpriteRenderer::Shape::Diamond, {0.45f, 0.95f, 1.0f, 1.0f}, {0, 0, 0},
                                   engine::kIdentityRotation, Vector3(1.4f), 4, &templates);
    bolt.tag = "Hurt";
    Trigger(bolt, 0.6f);
    bolt.AddComponent<Bolt>();
    RemoveAfter(bolt, kBoltSeconds);

    GameObject& radish = kit::Sprite("Radish", SpriteRenderer::Shape::Circle, {0.9f, 0.25f, 0.5f, 1.0f}, {0, 0, 0},
                                     engine::kIdentityRotation, Vector3(3.2f), 4, &templates);
    kit::Sprite("Radish Leaves", SpriteRenderer::Shape::Triangle, {0.35f, 0.85f, 0.35f, 1.0f}, {0, 0.75f, 0},
                engine::kIdentityRotation, {0.7f, 0.8f, 1.0f}, 3, &radish);
    radish.tag = "Radish";
    Trigger(radish, 0.6f);
    RadishPickup& pickup = radish.AddComponent<RadishPickup>();
    pickup.Speed = kRadishSpeed;
    pickup.FoodGain = kRadishFood;
    pickup.Notice = *display.notice;

    GameObject& burst = kit::Sprite("Drone Hit Burst", SpriteRenderer::Shape::Diamond, {1.0f, 0.85f, 0.3f, 1.0f},
                                    {0, 0, 0}, engine::kIdentityRotation, Vector3(5.0f), 6, &templates);

    // The drone: a white body that flashes red when hit, with darker wings.
    GameObject& drone = kit::Sprite("Pirate Drone", SpriteRenderer::Shape::Circle, Color::white(), {0, 0, 0},
                                    engine::kIdentityRotation, Vector3(kDroneSize), 3);
    kit::Sprite("Drone Wings", SpriteRenderer::Shape::Square, {0.35f, 0.38f, 0.45f, 1.0f}, {0, 0, 0.01f},
                engine::kIdentityRotation, {2.1f, 0.3f, 1.0f}, 2, &drone);
    kit::Sprite("Drone Eye", SpriteRenderer::Shape::Circle, {0.2f, 0.05f, 0.08f, 1.0f}, {0, 0, -0.01f},
                engine::kIdentityRotation, Vector3(0.4f), 5, &drone);
    Trigger(drone, 0.5f);
    Enemiesv2& enemy = drone.AddComponent<Enemiesv2>();
    enemy.speed = kDroneSpeed;
    enemy.raddish = 0;  // the radish is left where the drone breaks up, and drifts over
    enemy.startHealth = kDroneHealth;
    enemy.stoppingDistance = kDroneHoldDistance;
    enemy.retreatDistance = kDroneRetreatDistance;
    enemy.startTimeBetweenShots = kDroneShotSeconds;
    enemy.healthBar = *display.health;
    enemy.projectile = shot;
    enemy.Raddish = radish;
    enemy.hitParticlesGameObject = burst;
    enemy.destroyHitParticlesAfterTime = kBurstSeconds;
    drone.SetActive(false);

    GameObject& fightObject = GameObject::Create("Drone Encounter");
    ShipGun& gun = fightObject.AddComponent<ShipGun>();
    gun.Camera = w.shipCamera;
    gun.Muzzle = w.ship;
    gun.MuzzleOffset = {0.0f, 0.6f, 4.0f};
    gun.BoltTemplate = bolt;
    gun.BoltSpeed = kBoltSpeed;
    gun.Target = drone;

    DroneFight& fight = fightObject.AddComponent<DroneFight>();
    fight.Drone = enemy;
    fight.Ship = w.ship;
    fight.Approach = kDroneApproach;
    fight.Display = *display.canvas;
    fight.Headline = *display.headline;
    fight.RewardTag = radish.tag;
    fight.LingerSeconds = 2.0f;
    fight.FightingText = "Tap the drone to fire back. Each of its shots that lands leaks " +
                         std::to_string(static_cast<int>(kDroneFuelPerHit)) + " fuel.";
    fight.DownText = "Drone down! Its radish drifts over to the ship.";
    w.droneFight = fight;
    // While the fight is on, the ship neither flies on nor opens the map.
    w.popups.push_back(*display.canvas);
}

}  // namespace starhop::program
