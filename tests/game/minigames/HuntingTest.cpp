/*
 * Plays the hunting game in a headless scene seen from above and checks its store, shots, crystal
 * trade, spawning and walking animals. Most tests build a HuntingGround, step one frame so that
 * the hunt draws its random store values, and only then overwrite the fields they need; written
 * earlier, those values would be lost. PressAt turns a world point into a screen press that lasts
 * one physics step, after which the tests read the hunt's fields, the labels and the tagged
 * objects. Money, food and the random stream are shared by all tests, so a test that depends on
 * them sets or reseeds them first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "game/minigames/AnimalAI.h"
#include "game/minigames/Crystal.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/voyage/ShipStats.h"
#include "tests/support/TopDownHunt.h"

using namespace engine;
using starhop::AnimalAI;
using starhop::HuntingMiniGame;
using starhop::ShipStats;
using starhop::testing::TopDownHunt;

namespace {

// One frame of this length holds exactly one physics step, so a press is
// seen by exactly one step of the hunt.
constexpr float kStep = 0.02f;

// The hunting view from above, with the hit effect and animal templates kept
// under an inactive holder (copies are made active), spawn points facing +x,
// and an "Edge" to the right.
struct HuntingGround {
    // The order of these members matters: the harness must exist before the view builds its scene,
    // and the three pointers below are copied out of the finished view.
    Harness harness;
    TopDownHunt view;
    Camera* camera = view.camera;
    HuntingMiniGame* hunt = view.hunt;
    Animator* animator = view.animator;
    GameObject* templates = nullptr;

    // Spawn points and templates are counted separately so that a test can supply fewer templates
    // than points. A speed of 0 keeps spawned animals where they appear.
    explicit HuntingGround(int spawnPoints = 2, int animalTemplates = 2, float animalSpeed = 1.0f) {
        templates = &GameObject::Create("Templates");
        // While the holder is inactive, searches by tag pass over the templates. Tests that count
        // "Spark" or "Animal" objects therefore see only live ones.
        templates->SetActive(false);
        hunt->destroyHitParticlesAfterTime = 0.5f;

        GameObject& spark = GameObject::Create("Spark");
        spark.tag = "Spark";
        spark.transform().SetParent(&templates->transform());
        hunt->hitParticlesGameObject = &spark;

        for (int k = 0; k < spawnPoints; ++k) {
            GameObject& point = GameObject::Create("SpawnPoint" + std::to_string(k));
            // The points stand in a line at x = -6, four units apart: z = -2, 2, 6 and so on.
            point.transform().SetPosition({-6.0f, 0.0f, k * 4.0f - 2.0f});
            hunt->Spawnpoints.push_back(&point);
        }
        for (int k = 0; k < animalTemplates; ++k) {
            // Template k belongs to spawn point k; the spawn test checks this pairing through the
            // name.
            GameObject& beast = TopDownHunt::MakeAnimal("Beast" + std::to_string(k), {0.0f, 0.0f, 0.0f}, animalSpeed);
            beast.transform().SetParent(&templates->transform());
            hunt->Animal.push_back(&beast);
        }

        GameObject& edge = GameObject::Create("Edge");
        edge.tag = "Edge";
        edge.transform().SetPosition({8.0f, 0.0f, 0.0f});
        auto& box = edge.AddComponent<BoxCollider>();
        // With a width of 1 around x = 8, the near face lies at x = 7.5. The box is long in z, so
        // animals from every spawn point walking along +x meet it.
        box.size = {1.0f, 4.0f, 40.0f};
        box.isTrigger = true;
    }

    Text& label(const std::string& name) const { return TopDownHunt::label(name); }

    // A press seen by one physics step, then the release.
    void PressAt(Vector3 world) {
        const Vector2 point(camera->WorldToScreenPoint(world));
        harness.Press(point);
        harness.Step(1, kStep);
        // No step follows the release, so what a test reads next is the state right after the
        // press's single step.
        harness.Release(point);
    }
};

}  // namespace

// Replays the seed's draws by hand and compares them with what the hunt drew. Swapping two draws
// in the hunt, or adding one before them, breaks this test.
TEST(Hunting, StoreValuesAreDrawnBeforeTheFirstFrameInOrder) {
    HuntingGround ground;
    Random::InitState(7);
    // Declarators in one declaration are evaluated from left to right, so the draws come in the
    // order cost, stock, sell, keep. The upper bound is exclusive: a cost lies in 1 to 24.
    const int cost = Random::Range(1, 25), stock = Random::Range(5, 50), sell = Random::Range(4, 8),
              keep = Random::Range(10, 30);
    // Rewinds the stream, so the hunt's first frame draws the same four numbers.
    Random::InitState(7);
    ground.harness.Step(1, kStep);
    EXPECT_EQ(ground.hunt->BulletCost, cost);
    EXPECT_EQ(ground.hunt->MaxBullets, stock);
    EXPECT_EQ(ground.hunt->SellingCostFood, sell);
    EXPECT_EQ(ground.hunt->PercentagePerFood, keep);

    EXPECT_EQ(ground.label("StockLabel").text, "Store Inventory: " + std::to_string(stock));
    EXPECT_EQ(ground.label("PriceLabel").text, "Price: $" + std::to_string(cost));
    EXPECT_EQ(ground.label("AmountLabel").text, "0");
    EXPECT_EQ(ground.label("SellLabel").text,
              "Sell the dust to the man in the shack for " + std::to_string(sell) + " dollars per crystal");
    EXPECT_EQ(ground.label("KeepLabel").text, "Inject the dust into your mechanical veins to replenish hunger " +
                                                  std::to_string(keep) + " percent per crystal");
    EXPECT_EQ(ground.label("BulletsLabel").text, "Bullets: 0");
    EXPECT_EQ(ground.label("CrystalsLabel").text, "Crystals: 0");
}

// A purchase goes through whole or not at all. In the second case 5 bullets at 7 dollars cost 35:
// money falls from 100 to 65, bullets rise from 2 to 7, stock falls from 20 to 15 and the choice
// returns to 0.
TEST(Hunting, BulletStoreBuysOrRefusesAndKeepsTheChoiceInRange) {
    struct Case {
        int money, amount, cost, stock;
        int moneyAfter, bulletsAfter, stockAfter, amountAfter;
    };
    const Case cases[] = {
        {10, 3, 4, 20, 10, 2, 20, 3},    // 12 dollars asked, 10 held: refused
        {100, 5, 7, 20, 65, 7, 15, 0},   // bought
        {12, 3, 4, 20, 0, 5, 17, 0},     // exactly enough
    };
    for (const Case& c : cases) {
        HuntingGround ground;
        ground.harness.Step(1, kStep);
        ShipStats::currency = c.money;
        ground.hunt->Bullets = 2;
        ground.hunt->BulletAmount = c.amount;
        ground.hunt->BulletCost = c.cost;
        ground.hunt->MaxBullets = c.stock;
        ground.hunt->BuyBullets();
        // Holds the total price rather than a number of bullets, and is set even when the purchase
        // is refused: 3 * 4 = 12.
        EXPECT_EQ(ground.hunt->NewBulletAmount, c.amount * c.cost);
        EXPECT_EQ(ShipStats::currency, c.moneyAfter) << c.money;
        EXPECT_EQ(ground.hunt->Bullets, c.bulletsAfter) << c.money;
        EXPECT_EQ(ground.hunt->MaxBullets, c.stockAfter) << c.money;
        EXPECT_EQ(ground.hunt->BulletAmount, c.amountAfter) << c.money;
    }

    // This ground is never stepped, so no random stock replaces the 2 set here.
    HuntingGround ground;
    ground.hunt->MaxBullets = 2;
    // At 0 the choice stays at 0 instead of going negative; the four steps up below stop at the
    // stock of 2.
    ground.hunt->AmountBulletChangeDown();
    EXPECT_EQ(ground.hunt->BulletAmount, 0);
    for (int k = 0; k < 4; ++k) ground.hunt->AmountBulletChangeUp();
    EXPECT_EQ(ground.hunt->BulletAmount, 2);
    ground.hunt->AmountBulletChangeDown();
    EXPECT_EQ(ground.hunt->BulletAmount, 1);
}

// Both rows follow next = (count + 1) * multiplier. With multiplier 2 the count goes 0, 2, 6, 14;
// with 1 it simply rises by one.
TEST(Hunting, EachAnimalHitAddsCrystalsByTheFormula) {
    struct Case {
        int multiplier;
        std::vector<int> crystals;
    };
    for (const Case& c : {Case{1, {1, 2, 3}}, Case{2, {2, 6, 14}}}) {
        HuntingGround ground;
        ground.harness.Step(1, kStep);
        ground.hunt->FoodMultiplayer = c.multiplier;
        ground.hunt->Bullets = 10;
        ground.hunt->StartMiniGame();
        for (int k = 0; k < 3; ++k) {
            // Each deer stands still two units from the last one's place, so the press point is
            // also the expected place of the hit effect.
            const Vector3 at(2.0f * k, 0.0f, 5.0f);
            TopDownHunt::MakeAnimal("Deer" + std::to_string(k), at, 0.0f);
            ground.PressAt(at);
            EXPECT_EQ(ground.hunt->Food, c.crystals[k]) << "multiplier " << c.multiplier << " hit " << k;
            EXPECT_EQ(GameObject::Find("Deer" + std::to_string(k)), nullptr);
            // The hit effect appears at the hit point and goes after its delay.
            const auto sparks = GameObject::FindGameObjectsWithTag("Spark");
            // Exactly one, because the effect of the previous hit was given its half second to
            // vanish.
            ASSERT_EQ(sparks.size(), 1u);
            EXPECT_NEAR(sparks[0]->transform().position().x, at.x, 1e-4f);
            EXPECT_NEAR(sparks[0]->transform().position().z, at.z, 1e-4f);
            ground.harness.StepSeconds(0.5f, kStep);
            EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Spark").empty());
        }
        EXPECT_EQ(ground.hunt->Bullets, 7);
        EXPECT_EQ(ground.label("CrystalsLabel").text, "Crystals: " + std::to_string(c.crystals.back()));
    }
}

// One more hit on 2^30 crystals would give (1073741824 + 1) * 2 = 2147483650, three above the
// largest int, so the count must stop at INT_MAX instead of wrapping.
TEST(Hunting, CrystalCountAndSaleStopAtTheIntRange) {
    HuntingGround ground;
    ground.harness.Step(1, kStep);
    ground.hunt->FoodMultiplayer = 2;
    ground.hunt->Food = 1 << 30;
    ground.hunt->Bullets = 5;
    ground.hunt->StartMiniGame();
    TopDownHunt::MakeAnimal("Deer", {0.0f, 0.0f, 5.0f}, 0.0f);
    ground.PressAt({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(ground.hunt->Food, INT_MAX);

    ShipStats::currency = 600;
    // The product of price and crystals is far beyond the int range, so the sale must be limited
    // as well.
    ground.hunt->SellFood();
    EXPECT_EQ(ShipStats::currency, INT_MAX);
}

// The hunt does not end when the count reaches 0 but on the step after it has gone below. That
// leaves room for one more press, which still counts as a full shot.
TEST(Hunting, AShotAtNoBulletsStillResolvesAndEndsTheHunt) {
    HuntingGround ground;
    ground.harness.Step(1, kStep);
    ground.hunt->Bullets = 1;
    ground.hunt->StartMiniGame();

    // The last bullet into empty ground: no shooting animation at 0 left.
    ground.PressAt({-3.0f, 0.0f, 6.0f});
    EXPECT_EQ(ground.hunt->Bullets, 0);
    EXPECT_FALSE(ground.animator->GetBool("Shoot"));
    // Still running with 0 bullets, and the step below doesn't end it either.
    EXPECT_TRUE(ground.hunt->StartGame);
    ground.harness.Step(1, kStep);
    EXPECT_EQ(ground.label("BulletsLabel").text, "Bullets: 0");

    // One more press: the count goes to -1 and the shot still kills.
    TopDownHunt::MakeAnimal("Deer", {2.0f, 0.0f, 5.0f}, 0.0f);
    ground.PressAt({2.0f, 0.0f, 5.0f});
    EXPECT_EQ(ground.hunt->Bullets, -1);
    // The kill at -1 bullets is credited like any other: (0 + 1) * 1 = 1.
    EXPECT_EQ(ground.hunt->Food, 1);
    EXPECT_TRUE(ground.animator->GetBool("Shoot"));
    EXPECT_EQ(GameObject::Find("Deer"), nullptr);

    // The next physics step ends the hunt; the labels keep the last text.
    ground.harness.Step(1, kStep);
    EXPECT_FALSE(ground.hunt->StartGame);
    EXPECT_EQ(ground.hunt->Bullets, 0);
    // The hunt holds 1 crystal by now, but the step that ends it does not refresh the text.
    EXPECT_EQ(ground.label("CrystalsLabel").text, "Crystals: 0");

    // Stopped: presses use nothing.
    ground.PressAt({-3.0f, 0.0f, 6.0f});
    EXPECT_EQ(ground.hunt->Bullets, 0);
}

// The animation plays when the press hits something or bullets remain afterwards. Only the last
// bullet fired at nothing leaves it off.
TEST(Hunting, PressesOnNothingAndOnOtherThingsUseABullet) {
    struct Case {
        const char* what;
        int bullets;
        bool rock;
        bool shootAnimation;
    };
    const Case cases[] = {
        {"nothing, bullets left", 3, false, true},
        {"nothing, last bullet", 1, false, false},
        {"a rock, last bullet", 1, true, true},
    };
    for (const Case& c : cases) {
        HuntingGround ground;
        ground.harness.Step(1, kStep);
        ground.hunt->Bullets = c.bullets;
        ground.hunt->StartMiniGame();
        if (c.rock) {
            GameObject& rock = GameObject::Create("Rock");
            rock.transform().SetPosition({1.0f, 0.0f, 1.0f});
            rock.AddComponent<SphereCollider>();
        }
        ground.PressAt({1.0f, 0.0f, 1.0f});
        EXPECT_EQ(ground.hunt->Bullets, c.bullets - 1) << c.what;
        EXPECT_EQ(ground.animator->GetBool("Shoot"), c.shootAnimation) << c.what;
        // A rock stops the shot but gives no crystal and no hit effect, and it stays in the scene.
        EXPECT_EQ(ground.hunt->Food, 0) << c.what;
        if (c.rock) {
            EXPECT_NE(GameObject::Find("Rock"), nullptr);
        }
        EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Spark").empty()) << c.what;

        // The animation parameter drops again at the next frame.
        ground.harness.Step(1, kStep);
        EXPECT_FALSE(ground.animator->GetBool("Shoot")) << c.what;
    }
}

// The three ways to use up crystals differ only in what they pay out. Each of them also redraws
// the store and clears the crystals, spawn timer and bullet choice, while the bullets and the
// running hunt stay untouched.
TEST(Hunting, KeepSellAndRestTurnCrystalsIntoFoodMoneyOrNothingAndRestock) {
    struct Case {
        void (HuntingMiniGame::*action)();
        int crystals, percent;
        float foodGain;
        int moneyGain;
    };
    const Case cases[] = {
        {&HuntingMiniGame::KeepFood, 3, 12, 36.0f, 0},   // 3 crystals at 12 percent
        {&HuntingMiniGame::KeepFood, 0, 12, 0.0f, 0},
        {&HuntingMiniGame::KeepFood, 6, 25, 150.0f, 0},  // no cap here: the status step cuts it
        {&HuntingMiniGame::SellFood, 3, 12, 0.0f, 15},   // 3 crystals at 5 dollars
        {&HuntingMiniGame::Rest, 3, 12, 0.0f, 0},
    };
    for (const Case& c : cases) {
        HuntingGround ground;
        ground.harness.Step(1, kStep);
        ground.hunt->Food = c.crystals;
        ground.hunt->PercentagePerFood = c.percent;
        ground.hunt->SellingCostFood = 5;
        ground.hunt->AnimalSpawnTimer = 3.0f;
        ground.hunt->BulletAmount = 2;
        ground.hunt->Bullets = 4;
        ground.hunt->StartMiniGame();
        ShipStats::Food = 50.0f;
        ShipStats::currency = 100;

        Random::InitState(11);
        // A braced list is evaluated from left to right, so these draws keep the store's order of
        // cost, stock, sell, keep. As arguments of an ordinary function call their order would be
        // unspecified.
        const std::vector<int> restock = {Random::Range(1, 25), Random::Range(5, 50), Random::Range(4, 8),
                                          Random::Range(10, 30)};
        // Rewinds the stream so that the action under test draws the same four values.
        Random::InitState(11);
        (ground.hunt->*c.action)();
        // For 3 crystals at 12 percent: 50 + 36 = 86. For 6 at 25 the sum is 200, above a full
        // 100.
        EXPECT_FLOAT_EQ(ShipStats::Food, 50.0f + c.foodGain) << c.crystals;
        EXPECT_EQ(ShipStats::currency, 100 + c.moneyGain) << c.crystals;
        EXPECT_EQ((std::vector<int>{ground.hunt->BulletCost, ground.hunt->MaxBullets, ground.hunt->SellingCostFood,
                                    ground.hunt->PercentagePerFood}),
                  restock);
        EXPECT_EQ(ground.hunt->Food, 0);
        EXPECT_EQ(ground.hunt->AnimalSpawnTimer, 0.0f);
        EXPECT_EQ(ground.hunt->BulletAmount, 0);
        EXPECT_EQ(ground.hunt->Bullets, 4) << "bullets are kept";
        EXPECT_TRUE(ground.hunt->StartGame) << "the hunt goes on";
    }
}

TEST(Hunting, SpawnsACopyOfTheMatchingTemplateAtItsPointWhileHunting) {
    // Speed 0 keeps each copy on its spawn point, so positions can be compared exactly.
    HuntingGround ground(2, 2, 0.0f);
    ground.hunt->AnimalSpawnHappen = 0.1f;
    // Turn the second spawn point so its animals walk along -z.
    ground.hunt->Spawnpoints[1]->transform().SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    // 20 steps are 0.4 s, enough for several spawns if the timer ran before the hunt.
    ground.harness.Step(20, kStep);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Animal").size(), 0u) << "no spawning before the hunt";

    ground.hunt->StartMiniGame();
    int spawned = 0;
    for (int step = 0; step < 50; ++step) {
        // Comparing the count before and after a single step shows the step in which an animal
        // appeared, while SpawnloactionNumber still names the point it used.
        const std::size_t before = GameObject::FindGameObjectsWithTag("Animal").size();
        ground.harness.Step(1, kStep);
        const auto animals = GameObject::FindGameObjectsWithTag("Animal");
        if (animals.size() == before) continue;
        ++spawned;
        const int point = ground.hunt->SpawnloactionNumber;
        const GameObject& copy = *animals.back();
        EXPECT_EQ(copy.name, "Beast" + std::to_string(point) + "(Clone)");
        EXPECT_EQ(copy.transform().position(), ground.hunt->Spawnpoints[point]->transform().position());
        EXPECT_EQ(copy.transform().rotation(), ground.hunt->Spawnpoints[point]->transform().rotation());
    }
    // Every 0.1 seconds, rounded up to whole steps: 5 or 6 steps apart.
    EXPECT_GE(spawned, 8);
    EXPECT_LE(spawned, 10);
    EXPECT_NEAR(ground.hunt->TimesAnimalsTOSpawn, 1.0f, 1e-4f);

    ground.hunt->StopMiniGame();
    const std::size_t count = GameObject::FindGameObjectsWithTag("Animal").size();
    ground.harness.Step(20, kStep);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Animal").size(), count);
}

// With three points and one template, drawing point 1 or 2 asks for a template that isn't there.
// The resulting exception must be logged without stopping later steps, so that point 0 still gets
// its turn.
TEST(Hunting, FewerTemplatesThanSpawnPointsIsLoggedAndTheHuntGoesOn) {
    HuntingGround ground(3, 1);
    // One physics step long, so a spawn is due at each step and 60 steps give many draws of the
    // point.
    ground.hunt->AnimalSpawnHappen = 0.02f;
    ground.harness.Step(1, kStep);
    ground.hunt->StartMiniGame();
    ground.harness.Step(60, kStep);
    bool logged = false;
    for (const std::string& line : ground.harness.LogLines())
        logged = logged || line.rfind("Exception in FixedUpdate of 'Hunt': index ", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(GameObject::FindGameObjectsWithTag("Animal").empty()) << "spawn point 0 still spawns";
}

// Drawing both numbers even when no decision is due keeps the random stream in step with the call
// count. A version that drew only when the timer ran out would fall out of line with the recorded
// pairs.
TEST(Hunting, StopOrGoDrawsBothNumbersOnEveryCall) {
    // The rule, run against the same stream of draws: a = [0, 9), t = [2, 6).
    auto check = [](auto& walker, const char* who) {
        Random::InitState(3);
        // Recorded before the walker runs, since the walker takes its numbers from the same shared
        // stream.
        std::vector<std::pair<int, int>> draws;
        for (int k = 0; k < 3000; ++k) {
            const int a = Random::Range(0, 9);
            const int t = Random::Range(2, 6);
            draws.emplace_back(a, t);
        }
        Random::InitState(3);
        walker.CurrentSpeed = 2.0f;
        walker.speed = 2.0f;
        float timer = 0.0f, speed = 2.0f;
        int stands = 0, walks = 0;
        for (const auto& [a, t] : draws) {
            walker.StopAndEat();
            timer += Time::fixedDeltaTime;
            // The limit t is drawn anew on every call, so the first call whose t, from 2 to 5, is
            // at or below the timer decides. Of the nine values of a, 1 to 3 mean standing, so
            // about one decision in three stops the walker.
            if (timer >= static_cast<float>(t)) {
                timer = 0.0f;
                speed = (a >= 1 && a <= 3) ? 0.0f : 2.0f;
                (speed == 0.0f ? stands : walks) += 1;
            }
            // Exact float comparison is intended: both sides add the same step in the same order.
            ASSERT_EQ(walker.StoppingTimer, timer) << who;
            ASSERT_EQ(walker.speed, speed) << who;
        }
        // Makes sure the run contained both outcomes, as otherwise one branch of the rule would go
        // unchecked.
        EXPECT_GT(stands, 0) << who;
        EXPECT_GT(walks, 0) << who;
    };
    Harness harness;
    check(GameObject::Create("Deer").AddComponent<AnimalAI>(), "animal");
    check(GameObject::Create("Shard").AddComponent<starhop::Crystal>(), "crystal");
}

TEST(Hunting, AnimalWalksByTheFixedStepAndVanishesAtAnEdge) {
    HuntingGround ground;
    GameObject& deer = TopDownHunt::MakeAnimal("Deer", {0.0f, 0.0f, 0.0f}, 10.0f);
    deer.transform().SetRotation(EulerDegrees(0.0f, -90.0f, 0.0f));  // right axis along +z
    // Frames of 1/60 s differ from the physics step on purpose. Ten moves of 10 * 0.02 give 2
    // units, whereas frame time would give about 1.67.
    ground.harness.Step(10, 1.0f / 60.0f);
    // Ten frames of 10 units per second times the physics step, whatever the frame time.
    EXPECT_NEAR(deer.transform().position().z, 10 * 10.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(deer.transform().position().x, 0.0f, 1e-4f);

    deer.transform().SetRotation(kIdentityRotation);
    // Turned back, the deer walks along +x at 0.2 units a frame and meets the edge at about x =
    // 7.5 after fewer than 40 frames. The limit of 300 only keeps a failure from looping forever.
    for (int frame = 0; frame < 300 && GameObject::Find("Deer"); ++frame) ground.harness.Step(1, kStep);
    EXPECT_EQ(GameObject::Find("Deer"), nullptr);
    EXPECT_TRUE(ground.harness.Logged("Respawn"));
}
