/*
 * Runs one set of tests against both shipmates, with the First and Second traits supplying the
 * name field, the stored key and the one difference in their death rolls. Two timers drive the
 * behaviour: HealthMinus counts hunger and leads to feelings rolls, SicknessMinus counts sickness
 * and leads to death rolls. Sickness, death, food and money are class-wide, while the timers and
 * labels belong to one object, so cases that share a shipmate must put both kinds back. Most tests
 * call FixedUpdate directly and seed the generator just before the roll they want to control.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/core/Random.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/voyage/ShipStats.h"
#include "tests/game/crew/CrewFixtures.h"

using namespace engine;
using namespace starhop;
using namespace starhop::testing;

namespace {

const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const Color kRed{1, 0, 0, 1};

// What differs between the two shipmates.
struct First {
    using Mate = ShipmatesStats1;
    static constexpr const char* kKey = "FirstShipmate";
    static const std::string& Name(const Mate& m) { return m.Shipmatename1; }
    // Hungry and sick, the first shipmate rolls for death on every step once
    // it has been hungry for 15 seconds.
    static constexpr bool kRollsEveryStepWhenHungry = true;
};
struct Second {
    using Mate = ShipmatesStats2;
    static constexpr const char* kKey = "SecondShipmate";
    static const std::string& Name(const Mate& m) { return m.Shipmatename2; }
    static constexpr bool kRollsEveryStepWhenHungry = false;
};

template <class Traits>
class ShipmateTest : public ::testing::Test {
protected:
    using Mate = typename Traits::Mate;

    // The harness is a member and so is built before this runs; its reset of the class-wide state
    // cannot wipe the food and money set here.
    void SetUp() override { StockTheShip(); }

    // Builds the shipmate and runs its start.
    Mate& Started() {
        Mate& mate = BuildMate<Mate>("Mate");
        harness.Step();
        return mate;
    }

    static void ExpectShown(const Mate& mate, const std::string& text, Color colour) {
        for (int k = 0; k < mate.Healthtext.Length(); ++k) {
            EXPECT_EQ(mate.Healthtext[k]->text, text) << "label " << k;
            EXPECT_EQ(mate.Healthtext[k]->color, colour) << "label " << k;
        }
    }

    // Runs physics steps by hand, so step counts are exact; returns the steps
    // (1-based) at which a death roll reset the sickness timer.
    static std::vector<int> DeathRollSteps(Mate& mate, int steps) {
        std::vector<int> rolls;
        for (int k = 1; k <= steps; ++k) {
            const float before = mate.SicknessMinus;
            mate.FixedUpdate();
            // A step without a roll adds a whole fixedDeltaTime, so a rise of less than half of
            // one means the timer was reset. With 0.02 s steps, 9.99 falling to 0 counts, and so
            // does 0 staying at 0, which is how rolls on consecutive steps are seen. The shipmate
            // must therefore be sick and alive: a timer that stands still would count as a roll on
            // every step.
            if (mate.SicknessMinus < before + Time::fixedDeltaTime * 0.5f) rolls.push_back(k);
        }
        return rolls;
    }

    Harness harness;
};

using Shipmates = ::testing::Types<First, Second>;
TYPED_TEST_SUITE(ShipmateTest, Shipmates);

TYPED_TEST(ShipmateTest, StartShowsStoredNameOrNoNameAndHealthy) {
    const std::optional<std::string> stored[] = {"Ada Okafor", std::nullopt};
    for (const std::optional<std::string>& name : stored) {
        Prefs::DeleteAll();
        if (name) Prefs::SetString(TypeParam::kKey, *name);
        auto& mate = BuildMate<typename TypeParam::Mate>("Mate");
        // Differs from the 100 that BuildMate sets, so the class-wide Health checked below must
        // have come from this object.
        mate.ShipmateHealth = 77;
        // Both passes use one harness, so the first pass's line has to go. The exact comparison
        // after the step also shows that the earlier shipmate does not start again.
        Log::Clear();
        this->harness.Step();
        const std::string expected = name.value_or("No name");
        EXPECT_EQ(TypeParam::Name(mate), expected);
        EXPECT_EQ(Log::Lines(), std::vector<std::string>{expected});
        for (int k = 0; k < mate.ShipmateName.Length(); ++k) EXPECT_EQ(mate.ShipmateName[k]->text, expected);
        TestFixture::ExpectShown(mate, "Healthy", kGreen);
        EXPECT_EQ(TypeParam::Mate::Sick, "Sick");
        EXPECT_EQ(TypeParam::Mate::Health, 77);
        EXPECT_TRUE(mate.StartGame);
    }
}

TYPED_TEST(ShipmateTest, FeelingsRollBandsAndFeelingFine) {
    auto& mate = this->Started();
    bool seen[10] = {};
    for (int roll = 1; roll <= 9; ++roll) {
        for (const bool wasFine : {false, true}) {
            ResetCrewState();
            mate.FeelingFine = wasFine;
            mate.HealthMinus = 4.0f;
            // Finding the seed draws from the same generator, so it has to be seeded again right
            // before the roll.
            Random::InitState(SeedForFirstDraw(1, 10, roll));
            mate.GetFeelings();
            seen[roll] = true;
            // Rolls 1 and 2 make the shipmate sick and 3 to 6 make it fine. From 7 to 9 nothing
            // changes: a fine shipmate stays fine and any other is shown healthy.
            const bool sick = roll <= 2;
            const bool fine = !sick && (roll <= 6 || wasFine);
            SCOPED_TRACE("roll " + std::to_string(roll) + (wasFine ? ", was fine" : ""));
            if (sick)
                TestFixture::ExpectShown(mate, "Sick", kRed);
            else if (fine)
                TestFixture::ExpectShown(mate, "Fine", kYellow);
            else
                TestFixture::ExpectShown(mate, "Healthy", kGreen);
            EXPECT_EQ(TypeParam::Mate::IsSick(), sick);
            // Falling sick does not clear the flag, so with a roll of 1 a shipmate that was fine
            // is shown sick and still has FeelingFine set.
            EXPECT_EQ(mate.FeelingFine, wasFine || fine);
            EXPECT_EQ(mate.HealthMinus, 0.0f);
        }
    }
    for (int roll = 1; roll <= 9; ++roll) EXPECT_TRUE(seen[roll]);
}

TYPED_TEST(ShipmateTest, HungerTimerAgainstTheFoodThreshold) {
    struct Case {
        float food;
        bool wasFine;
        bool rolls;
        const char* shownAfterRoll;
    };
    // A roll of 7 keeps a healthy shipmate healthy and a fine one fine.
    const Case cases[] = {
        {21.0f, false, false, "Healthy"},  // above the threshold: the timer is reset every step
        {20.0f, false, false, "Healthy"},  // at it: reset, then one step added, never more
        {19.0f, false, true, "Healthy"},
        {19.0f, true, true, "Fine"},
    };
    auto& mate = this->Started();
    for (const Case& c : cases) {
        SCOPED_TRACE("food " + std::to_string(c.food));
        ResetCrewState();
        mate.HealthMinus = 0.0f;
        mate.FeelingFine = c.wasFine;
        mate.BeingSick();  // so that the roll's display shows
        // Cures through a temporary shipmate, so the class-wide sickness goes but this one's
        // labels still read "Sick". Whatever they show later was written by the roll.
        CureClassWide<typename TypeParam::Mate>();
        // Has to follow ResetCrewState, which fills the food up to 100 and would keep the hunger
        // timer from running.
        ShipStats::Food = c.food;
        Random::InitState(SeedForFirstDraw(1, 10, 7));
        const std::size_t mark = Log::Lines().size();
        int rolledAt = 0;
        for (int step = 1; step <= 1500 && rolledAt == 0; ++step) {
            mate.FixedUpdate();
            if (Log::Lines().size() > mark) rolledAt = step;
            if (!c.rolls) {
                // At exactly 20 food one step's worth may remain on the timer; the extra hundredth
                // allows for float rounding.
                EXPECT_LE(mate.HealthMinus, Time::fixedDeltaTime * 1.01f);
            }
        }
        if (!c.rolls) {
            EXPECT_EQ(rolledAt, 0);
            continue;
        }
        EXPECT_NEAR(rolledAt, 500, 1);  // 10 seconds of 0.02 s steps
        // The logged line is the roll, 7, followed by a 1.
        EXPECT_EQ(LinesSince(mark), std::vector<std::string>{"71"});
        TestFixture::ExpectShown(mate, c.shownAfterRoll, c.wasFine ? kYellow : kGreen);
    }
}

TYPED_TEST(ShipmateTest, FeelingsRollRepeatsEveryTenSecondsOfHunger) {
    auto& mate = this->Started();
    // Rolls now come from [1, 1000), and just two of those 999 values, 1 and 2, make the shipmate
    // sick. Sickness would disturb the ten-second rhythm being measured.
    mate.FoodCount = 1000;  // practically never sick
    ShipStats::Food = 5.0f;
    Random::InitState(3);
    std::vector<int> rolls;
    std::size_t mark = Log::Lines().size();
    // 1600 steps are 32 seconds, enough for rolls near steps 500, 1000 and 1500 but not for a
    // fourth. The tolerance of 2 allows for rounding in the summed timer.
    for (int step = 1; step <= 1600; ++step) {
        mate.FixedUpdate();
        if (Log::Lines().size() > mark) {
            rolls.push_back(step);
            EXPECT_EQ(Log::Lines().back().back(), '1');
            mark = Log::Lines().size();
        }
    }
    ASSERT_EQ(rolls.size(), 3u);
    for (std::size_t k = 0; k < rolls.size(); ++k) EXPECT_NEAR(rolls[k], 500 * static_cast<int>(k + 1), 2);
}

TYPED_TEST(ShipmateTest, WellFedSickShipmateRollsForDeathEveryTenSeconds) {
    auto& mate = this->Started();
    mate.BeingSick();
    const std::vector<int> rolls = TestFixture::DeathRollSteps(mate, 1750);
    ASSERT_EQ(rolls.size(), 3u);
    for (std::size_t k = 0; k < rolls.size(); ++k) EXPECT_NEAR(rolls[k], 500 * static_cast<int>(k + 1), 2);
    EXPECT_FALSE(TypeParam::Mate::Dead);  // rolls in [0, 1) never kill
}

TYPED_TEST(ShipmateTest, HungrySickShipmateDeathRolls) {
    auto& mate = this->Started();
    ShipStats::Food = 10.0f;
    mate.BeingSick();
    const std::vector<int> rolls = TestFixture::DeathRollSteps(mate, 1000);
    ASSERT_FALSE(rolls.empty());
    EXPECT_NEAR(rolls.front(), 500, 1);
    // Both shipmates roll at step 500, when the sickness timer reaches ten seconds. The first then
    // rolls on each step from 750 to 1000, which is 251 rolls, or 252 with the early one. The
    // second just waits another ten seconds and rolls at about step 1000.
    if (TypeParam::kRollsEveryStepWhenHungry) {
        // From 15 seconds of hunger on, every step rolls.
        EXPECT_NEAR(static_cast<int>(rolls.size()), 1 + 251, 2);
        EXPECT_NEAR(rolls[1], 750, 1);
        for (std::size_t k = 2; k < rolls.size(); ++k) EXPECT_EQ(rolls[k], rolls[k - 1] + 1);
    } else {
        EXPECT_EQ(rolls.size(), 2u);
        EXPECT_NEAR(rolls.back(), 1000, 2);
    }
}

TYPED_TEST(ShipmateTest, DeathRollKillsAndTheDeadStayDead) {
    auto& mate = this->Started();
    mate.MaxSicknessDeath = 3;
    mate.BeingSick();
    // One step of 0.02 s takes the timer from 9.99 past ten seconds, so the very next FixedUpdate
    // rolls. Death rolls now come from 0 to 2, and the seed below makes the first one 2, which
    // kills.
    mate.SicknessMinus = 9.99f;
    Random::InitState(SeedForFirstDraw(0, 3, 2));
    mate.FixedUpdate();
    ASSERT_TRUE(TypeParam::Mate::Dead);
    TestFixture::ExpectShown(mate, "Dead", kRed);
    EXPECT_EQ(mate.SicknessMinus, 0.0f);

    // Sick again (the asteroid field does this): shown sick, still dead, and
    // neither timer runs while hungry.
    ShipStats::Food = 5.0f;
    mate.BeingSick();
    TestFixture::ExpectShown(mate, "Sick", kRed);
    // 1000 steps are 20 seconds, twice what either timer needs for a roll, so a timer that still
    // ran would be noticed.
    for (int step = 0; step < 1000; ++step) mate.FixedUpdate();
    EXPECT_EQ(mate.SicknessMinus, 0.0f);
    EXPECT_EQ(mate.HealthMinus, 0.0f);
    EXPECT_TRUE(TypeParam::Mate::Dead);

    // The pharmacy takes its price and shows the dead shipmate healthy.
    ShipStats::Food = 30.0f;
    ShipStats::currency = 60;
    mate.GetHealthy();
    TestFixture::ExpectShown(mate, "Healthy", kGreen);
    EXPECT_TRUE(TypeParam::Mate::Dead);
    // The full price is gone although the shipmate stays dead: 30 - 20 food and 60 - 50 dollars
    // leave 10 of each.
    EXPECT_FLOAT_EQ(ShipStats::Food, 10.0f);
    EXPECT_EQ(ShipStats::currency, 10);
}

TYPED_TEST(ShipmateTest, PharmacyBuysAtExactCostsAndRefusesOneUnitShort) {
    struct Case {
        float food;
        int money;
        bool buys;
    };
    // Having exactly the price is enough, and being one short of either food or money refuses the
    // purchase and takes neither.
    const Case cases[] = {{20.0f, 50, true}, {19.0f, 50, false}, {20.0f, 49, false}, {100.0f, 500, true}};
    auto& mate = this->Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " food, " + std::to_string(c.money) + " dollars");
        // Sets the flag first and the sickness second, so each case starts sick with FeelingFine
        // on, even after a purchase in the case before.
        mate.BeingFine();
        mate.BeingSick();
        mate.HealthMinus = 3.0f;
        mate.SicknessMinus = 4.0f;
        ShipStats::Food = c.food;
        ShipStats::currency = c.money;
        mate.GetHealthy();
        EXPECT_EQ(TypeParam::Mate::IsSick(), !c.buys);
        EXPECT_FLOAT_EQ(ShipStats::Food, c.buys ? c.food - 20.0f : c.food);
        EXPECT_EQ(ShipStats::currency, c.buys ? c.money - 50 : c.money);
        EXPECT_EQ(mate.HealthMinus, c.buys ? 0.0f : 3.0f);
        // Neither the sickness timer nor having been fine is undone.
        EXPECT_EQ(mate.SicknessMinus, 4.0f);
        EXPECT_TRUE(mate.FeelingFine);
        if (c.buys)
            TestFixture::ExpectShown(mate, "Healthy", kGreen);
        else
            TestFixture::ExpectShown(mate, "Sick", kRed);
    }
}

TYPED_TEST(ShipmateTest, NegativeThresholdStarvingBranch) {
    auto& mate = this->Started();
    // With a threshold of -5, no food at all still lies above it, so the hunger timer is not what
    // acts here. A single step takes FoodCount from 100 to 95 and logs a line ending in 2, where
    // the feelings rolls in the tests above end in 1.
    mate.FoodtoCauseSickness = -5;
    mate.FoodCount = 100;
    ShipStats::Food = 0.0f;
    const std::size_t mark = Log::Lines().size();
    mate.FixedUpdate();
    EXPECT_EQ(mate.FoodCount, 95);
    const std::vector<std::string> lines = LinesSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].back(), '2');
}

TYPED_TEST(ShipmateTest, SicknessSurvivesASceneReload) {
    using Mate = typename TypeParam::Mate;
    // The test runs once per shipmate class under the same scene name, so a registration left
    // behind would build the wrong class. It is cleared again at the end for the tests that
    // follow.
    SceneManager::ClearRegistry();
    SceneManager::Register("Program", [] { BuildMate<Mate>("Mate"); });
    this->harness.LoadScene("Program");
    this->harness.Step(2);
    GameObject::Find("Mate")->GetComponent<Mate>()->BeingSick();
    Mate::Dead = true;

    this->harness.LoadScene("Program");
    this->harness.Step(2);
    // Looked up anew, since the reload builds another object and the one made sick above belongs
    // to the old scene.
    Mate& again = *GameObject::Find("Mate")->GetComponent<Mate>();
    EXPECT_TRUE(Mate::IsSick());
    EXPECT_FALSE(Mate::Dead);
    TestFixture::ExpectShown(again, "Healthy", kGreen);  // until the next change
    // The new labels read "Healthy" while the class-wide flag says sick. Starting from zero, one
    // step must add exactly one fixedDeltaTime, which shows that the sickness timer runs for the
    // new object too.
    again.SicknessMinus = 0.0f;
    again.FixedUpdate();
    EXPECT_FLOAT_EQ(again.SicknessMinus, Time::fixedDeltaTime);
    SceneManager::ClearRegistry();
}

}  // namespace
