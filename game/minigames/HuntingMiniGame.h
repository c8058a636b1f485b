#pragma once
// The hunting ground: a small bullet store paid with the ship's money, an
// animal spawner, the shot under the pointer, the crystals gathered, and the
// keep, sell and rest actions that turn them into food or money and restock
// the store.
#include "engine/graphics/Animator.h"
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace starhop {

class HuntingMiniGame : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MiniGamecamera;
    bool StartGame = false;  // a hunt is running
    engine::Array<engine::Ref<engine::GameObject>> Spawnpoints;
    engine::Array<engine::Ref<engine::GameObject>> Animal;  // template i spawns at point i
    float AnimalSpawnTimer = 0.0f;
    float AnimalSpawnHappen = 0.0f;  // seconds between spawns
    int SpawnloactionNumber = 0;
    int Bullets = 0;  // carried from hunt to hunt
    int Food = 0;     // crystals since the last keep, sell or rest
    int FoodMultiplayer = 0;
    int SellingCostFood = 0;    // dollars per crystal
    int PercentagePerFood = 0;  // food percent per crystal
    engine::Ref<engine::Text> BulletsDisplay;
    engine::Ref<engine::Text> AmountFoodGathered;
    float TimesAnimalsTOSpawn = 0.0f;
    float EndOfTimeMiniGame = 0.0f;
    int NewBulletAmount = 0;  // price of the latest purchase attempt
    int BulletAmount = 0;     // bullets chosen, 0 to MaxBullets
    int BulletCost = 0;       // dollars per bullet
    engine::Ref<engine::Text> MaxBulletImage;
    engine::Ref<engine::Text> CostBulletText;
    engine::Ref<engine::Text> AmountBulletText;
    engine::Ref<engine::Text> SellingPerFood;
    engine::Ref<engine::Text> FoodPercentagetoKeep;
    int MaxBullets = 0;  // the store's stock
    engine::Ref<engine::GameObject> hitParticlesGameObject;
    float destroyHitParticlesAfterTime = 0.0f;
    float rayLength = 0.0f;  // length of the shot's debug line; no effect on play
    // Shown where a shot struck no beast, for as long as the hit effect stays;
    // a miss the player cannot see reads as a bullet lost to a bug.
    engine::Ref<engine::GameObject> MissMark;
    int Misses = 0;  // shots that struck no beast
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void FixedUpdate() override;

    // UI actions.
    void StartMiniGame();
    void StopMiniGame();
    void AmountBulletChangeUp();
    void AmountBulletChangeDown();
    void BuyBullets();
    void KeepFood();
    void SellFood();
    void Rest();

    void AnimalSpawn();

private:
    void DrawStoreValues();
    void StartText();
    void FireShot();
    void ShowMiss(const engine::Ray& ray);
    engine::Routine Shoot();
};

}  // namespace starhop
