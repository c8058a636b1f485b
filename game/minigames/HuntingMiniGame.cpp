/*
 * Runs the hunt on the fixed step and its store on button calls. While StartGame is set, a step
 * moves the spawner on and turns a press outside the UI into a shot, which spends a bullet and
 * ends as crystals or as a miss. Keeping or selling the crystals pays out into ShipStats and then
 * goes through Rest(), which redraws prices and stock for the next round. The buttons only change
 * fields; the labels catch up on the next fixed step.
 */
#include "game/minigames/HuntingMiniGame.h"

#include <climits>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Random.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "game/voyage/PlayerNotice.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

STARHOP_FIELD(HuntingMiniGame, StartGame);
STARHOP_FIELD(HuntingMiniGame, AnimalSpawnTimer);
STARHOP_FIELD(HuntingMiniGame, AnimalSpawnHappen);
STARHOP_FIELD(HuntingMiniGame, SpawnloactionNumber);
STARHOP_FIELD(HuntingMiniGame, Bullets);
STARHOP_FIELD(HuntingMiniGame, Food);
STARHOP_FIELD(HuntingMiniGame, FoodMultiplayer);
STARHOP_FIELD(HuntingMiniGame, SellingCostFood);
STARHOP_FIELD(HuntingMiniGame, PercentagePerFood);
STARHOP_FIELD(HuntingMiniGame, TimesAnimalsTOSpawn);
STARHOP_FIELD(HuntingMiniGame, EndOfTimeMiniGame);
STARHOP_FIELD(HuntingMiniGame, NewBulletAmount);
STARHOP_FIELD(HuntingMiniGame, BulletAmount);
STARHOP_FIELD(HuntingMiniGame, BulletCost);
STARHOP_FIELD(HuntingMiniGame, MaxBullets);
STARHOP_FIELD(HuntingMiniGame, hitParticlesGameObject);
STARHOP_FIELD(HuntingMiniGame, destroyHitParticlesAfterTime);
STARHOP_FIELD(HuntingMiniGame, rayLength);
STARHOP_FIELD(HuntingMiniGame, Misses);

namespace {

// The crystal count grows geometrically with a multiplier above 1, so a long
// hunt can pass the int range: stop at its end instead of overflowing.
int ClampToInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void HuntingMiniGame::Start() { DrawStoreValues(); }

// Integer Range leaves out its upper bound, so a bullet costs 1 to 24 dollars, the stock is 5 to
// 49, a crystal sells for 4 to 7 dollars and feeds 10 to 29 percent.
void HuntingMiniGame::DrawStoreValues() {
    BulletCost = engine::Random::Range(1, 25);
    MaxBullets = engine::Random::Range(5, 50);
    SellingCostFood = engine::Random::Range(4, 8);
    PercentagePerFood = engine::Random::Range(10, 30);
}

void HuntingMiniGame::FixedUpdate() {
    // Comes before the early returns, so the store labels stay current between hunts too, when the
    // player does the buying.
    StartText();
    // A shot fired with no bullet left drove the count below 0: the hunt ends.
    if (Bullets < 0) {
        StartGame = false;
        Bullets = 0;
        return;
    }
    BulletsDisplay->text = "Bullets: " + std::to_string(Bullets);
    AmountFoodGathered->text = "Crystals: " + std::to_string(Food);
    if (!StartGame) return;
    TimesAnimalsTOSpawn += engine::Time::fixedDeltaTime;
    AnimalSpawn();
    // A press on the view's own controls (Stop, the bars) is not a shot.
    if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::PressLandedOnUi()) FireShot();
}

void HuntingMiniGame::FireShot() {
    // The count may reach -1 here: the shot fired at 0 is still traced and can still strike, and
    // the next FixedUpdate() ends the hunt and puts the count back to 0.
    Bullets -= 1;
    if (Bullets >= 1) StartCoroutine(Shoot());
    SoundCues::Play("shot");
    const engine::Ray ray = MiniGamecamera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return ShowMiss(ray);
    StartCoroutine(Shoot());
    engine::GameObject& struck = hit.gameObject();
    if (!struck.CompareTag("Animal")) return ShowMiss(ray);
    // The new crystal is added before multiplying, so earlier crystals grow too: with a multiplier
    // of 2, 3 crystals become (3 + 1) * 2 = 8, and the next hit makes 18. The product is taken in
    // 64 bits so that the clamp sees its true value.
    Food = ClampToInt((static_cast<long long>(Food) + 1) * FoodMultiplayer);
    engine::Destroy(struck);
    engine::GameObject& effect = engine::Instantiate(*hitParticlesGameObject, hit.point, engine::kIdentityRotation);
    engine::Destroy(effect, destroyHitParticlesAfterTime);
}

// Takes both a ray that met nothing and one that met something other than an animal. The miss
// counts even when no mark can be drawn: without a template, or when the ray never meets the level
// plane through this object.
void HuntingMiniGame::ShowMiss(const engine::Ray& ray) {
    Misses += 1;
    float enter = 0.0f;
    const engine::Plane ground(engine::Vector3(0.0f, 1.0f, 0.0f), transform().position());
    if (!MissMark || !ground.Raycast(ray, enter)) return;
    engine::GameObject& mark = engine::Instantiate(*MissMark, ray.GetPoint(enter), engine::kIdentityRotation);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    mark.SetActive(true);
    engine::Destroy(mark, destroyHitParticlesAfterTime);
}

// Holds the animator's flag up until the next frame, so each run is one pulse and not a lasting
// state.
engine::Routine HuntingMiniGame::Shoot() {
    animator->SetBool("Shoot", true);
    co_await engine::NextFrame{};
    animator->SetBool("Shoot", false);
    co_await engine::WaitForSeconds{0.3f};
}

void HuntingMiniGame::AnimalSpawn() {
    AnimalSpawnTimer += engine::Time::fixedDeltaTime;
    if (AnimalSpawnTimer < AnimalSpawnHappen) return;
    // One index picks both the place and the template, so Animal needs an entry for every spawn
    // point.
    const int point = engine::Random::Range(0, Spawnpoints.Length());
    SpawnloactionNumber = point;
    const engine::Transform& spawn = Spawnpoints[point]->transform();
    engine::Instantiate(*Animal[point], spawn.position(), spawn.rotation());
    AnimalSpawnTimer = 0.0f;
}

void HuntingMiniGame::StartText() {
    MaxBulletImage->text = "Store Inventory: " + std::to_string(MaxBullets);
    CostBulletText->text = "Price: $" + std::to_string(BulletCost);
    AmountBulletText->text = std::to_string(BulletAmount);
    SellingPerFood->text =
        "Sell the dust to the man in the shack for " + std::to_string(SellingCostFood) + " dollars per crystal";
    FoodPercentagetoKeep->text = "Inject the dust into your mechanical veins to replenish hunger " +
                                 std::to_string(PercentagePerFood) + " percent per crystal";
}

void HuntingMiniGame::StartMiniGame() { StartGame = true; }

// Only pauses: bullets, crystals and the spawn timer keep their values, and StartMiniGame()
// carries on from them.
void HuntingMiniGame::StopMiniGame() { StartGame = false; }

void HuntingMiniGame::AmountBulletChangeUp() {
    // Stops at the stock: with 5 in store the choice goes from 4 to 5 and then stays. BuyBullets()
    // relies on this to keep MaxBullets from going below 0.
    if (BulletAmount <= MaxBullets - 1) BulletAmount += 1;
}

void HuntingMiniGame::AmountBulletChangeDown() {
    if (BulletAmount >= 1) BulletAmount -= 1;
}

void HuntingMiniGame::BuyBullets() {
    const int price = BulletAmount * BulletCost;
    NewBulletAmount = price;
    if (ShipStats::currency < price) {
        PlayerNotice::Say("Not enough money: " + std::to_string(BulletAmount) + " bullets cost $" +
                          std::to_string(price) + ", and the ship has $" + std::to_string(ShipStats::currency) + ".");
        return;
    }
    // An empty choice costs 0 and falls through: the notice is shown, and the lines below then
    // change nothing.
    if (BulletAmount == 0) PlayerNotice::Say("Nothing bought: choose how many bullets with + first.");
    if (BulletAmount > 0) SoundCues::Play("purchase");
    ShipStats::currency -= price;
    Bullets += BulletAmount;
    MaxBullets -= BulletAmount;
    // The choice must be cleared along with the stock cut, or it could exceed what is left.
    BulletAmount = 0;
}

void HuntingMiniGame::KeepFood() {
    // Uses the rate the player was shown, so it must run before Rest() draws a new one. 6 crystals
    // at 20 percent add 120.
    ShipStats::Food += static_cast<float>(static_cast<long long>(Food) * PercentagePerFood);
    Rest();
}

void HuntingMiniGame::SellFood() {
    // Paid at the old price, before Rest() redraws it: 6 crystals at 5 dollars add 30. The sum is
    // taken in 64 bits and stops at the int limits.
    ShipStats::currency =
        ClampToInt(static_cast<long long>(ShipStats::currency) + static_cast<long long>(Food) * SellingCostFood);
    Rest();
}

// Gives up any crystals still held without payment; bullets already bought stay. The chosen amount
// goes back to 0 because the new stock may be smaller than the old choice.
void HuntingMiniGame::Rest() {
    DrawStoreValues();
    Food = 0;
    AnimalSpawnTimer = 0.0f;
    BulletAmount = 0;
}

}  // namespace starhop
