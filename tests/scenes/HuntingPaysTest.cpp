// Hunting pays a steady hunter. On many voyages a hunter plays the hunting
// ground as a careful player would: it rests at the camp until bullets cost
// $10 or less (resting restocks the outfitter at new prices), buys eight,
// and shoots every half second at a beast in sight, or at a loose crystal
// when one drifts past, its thumb landing a few units off the mark; out of
// bullets, it eats the crystals when the larder has room for them and sells
// them otherwise. What it spent against what it brought back, food valued at
// a dollar a point (less than any depot asks), comes out ahead on average and
// on most voyages; the same hunter paying whatever is asked does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/voyage/ShipStats.h"
#include "scenes/builders/Scenes.h"

namespace starhop {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kRestsAtMost = 12;    // before it buys at whatever price
constexpr int kBulletsBought = 8;
constexpr float kAimError = 6.0f;   // world units, the radius the thumb lands in
constexpr float kFoodWorth = 1.0f;  // dollars a point of food
constexpr float kStartFood = 50.0f;

struct Outing {
    int spent = 0;     // dollars paid for bullets
    int crystals = 0;  // brought back
    float gain = 0.0f; // money and food, in dollars, less what was spent
};

class SteadyHunter {
public:
    // `fairPrice`: the most a bullet may cost before the hunter rests for new prices.
    SteadyHunter(std::uint64_t seed, int fairPrice)
        : harness_(1280, 720, seed), thumb_(static_cast<unsigned>(seed)), fairPrice_(fairPrice) {
        RegisterGameScenes();
        harness_.LoadScene("Program");
        harness_.Step(3);
    }

    Outing Hunt() {
        EXPECT_TRUE(ShowView("hunting"));
        harness_.Step(2);
        HuntingMiniGame& hunt = GameObject::Find("Hunting Ground")->RequireComponent<HuntingMiniGame>();
        ShipStats::Food = kStartFood;
        const int moneyBefore = ShipStats::currency;
        const float foodBefore = ShipStats::Food;

        for (int rest = 0; rest < kRestsAtMost && hunt.BulletCost > fairPrice_; ++rest) Click("Rest Button");
        for (int k = 0; k < kBulletsBought; ++k) Click("More Bullets");
        Click("Buy Bullets");
        Outing outing;
        outing.spent = moneyBefore - ShipStats::currency;

        Click("Start Hunt");
        for (int shot = 0; shot < 200 && hunt.Bullets > 0 && hunt.StartGame; ++shot) {
            harness_.StepSeconds(0.5f);
            if (const std::optional<Vector2> aim = Target(hunt)) harness_.Tap(*aim);
        }
        Click("Stop Hunt");
        outing.crystals = hunt.Food;
        const bool room = ShipStats::Food + static_cast<float>(hunt.Food * hunt.PercentagePerFood) <=
                          100.0f + static_cast<float>(hunt.PercentagePerFood);
        Click(room ? "Keep Crystals Button" : "Sell Crystals Button");
        harness_.Step(2);  // the ship's food is cut back to 100 at its next frame
        outing.gain =
            static_cast<float>(ShipStats::currency - moneyBefore) + (ShipStats::Food - foodBefore) * kFoodWorth;
        return outing;
    }

private:
    void Click(const std::string& button) {
        const std::optional<std::string> error = harness_.ClickButton(button);
        ASSERT_FALSE(error) << *error;
        harness_.Step(1);
    }

    // Where the thumb lands: on a loose crystal if one is in sight, else on
    // a beast, a few units off either way; none while the plain is empty.
    std::optional<Vector2> Target(const HuntingMiniGame& hunt) {
        std::vector<GameObject*> marks;
        if (GameObject* crystal = GameObject::Find("Drifting Crystal(Clone)")) marks.push_back(crystal);
        for (GameObject* beast : GameObject::FindGameObjectsWithTag("Animal")) marks.push_back(beast);
        const engine::Camera& camera = *hunt.MiniGamecamera;
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (GameObject* mark : marks) {
            if (mark->destroyPending()) continue;
            const float turn = 6.2831853f * unit(thumb_), reach = kAimError * std::sqrt(unit(thumb_));
            const Vector3 off(reach * std::cos(turn), 0.0f, reach * std::sin(turn));
            const Vector3 at = mark->transform().position() + off;
            const Vector3 screen = camera.WorldToScreenPoint(at);
            // Clear of the bars above and below the plain, where a press is no shot.
            if (screen.x > 10 && screen.x < 1270 && screen.y > 100 && screen.y < 620) return Vector2(screen);
        }
        return std::nullopt;
    }

    engine::Harness harness_;
    std::mt19937 thumb_;
    int fairPrice_;
};

struct Season {
    float meanGain = 0.0f;
    int ahead = 0;  // voyages it came back ahead on
};

constexpr int kVoyages = 16;

Season HuntOnEveryVoyage(int fairPrice) {
    Season season;
    int spent = 0, crystals = 0;
    for (std::uint64_t seed = 1; seed <= kVoyages; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outing outing = SteadyHunter(seed, fairPrice).Hunt();
        season.meanGain += outing.gain / kVoyages;
        season.ahead += outing.gain > 0.0f ? 1 : 0;
        spent += outing.spent;
        crystals += outing.crystals;
        EXPECT_GT(outing.spent, 0) << "it bought no bullets";
    }
    std::printf("bullets at up to $%d, %d voyages: $%d on bullets, %d crystals, mean gain $%.1f, ahead on %d\n",
                fairPrice, kVoyages, spent, crystals, season.meanGain, season.ahead);
    return season;
}

TEST(HuntingPaysTest, ASteadyHunterComesBackAheadOnAverageAndOnMostVoyages) {
    const Season season = HuntOnEveryVoyage(10);
    EXPECT_GT(season.meanGain, 0.0f);
    EXPECT_GE(season.ahead, kVoyages * 3 / 4);
}

// The same aim with bullets bought at whatever the outfitter asks: the
// prices still matter, and dear bullets do not pay.
TEST(HuntingPaysTest, BulletsBoughtAtAnyPriceDoNotPay) {
    EXPECT_LT(HuntOnEveryVoyage(24).meanGain, 0.0f);
}

}  // namespace
}  // namespace starhop
