/*
 * Steps the status display frame by frame and checks the order of work inside a frame: labels are
 * written first, then fuel and food are held to 0 to 100. A level out of range is therefore shown
 * once before it is cut. Fuel, Food and currency are class-wide, so the tests change them directly
 * between steps, and the start of a voyage has to set them afresh. The later tests cover what ends
 * a voyage, a new voyage after a lost one, and a broken label.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// Looks the label up by name on each call, so it also reads the labels of a scene loaded since the
// last call. The names are the ones BuildStatus gives.
std::string TextOf(const char* name) { return engine::GameObject::Find(name)->RequireComponent<engine::Text>().text; }

}  // namespace

TEST(ShipStats, StartSetsResourcesAndLabelsAreWrittenBeforeTheClamp) {
    engine::Harness harness;
    ShipStats& stats = BuildStatus(80.0f, 60.0f);
    engine::Time::timeScale = 0.0f;  // left over from a lost voyage
    harness.Step();
    EXPECT_EQ(ShipStats::currency, 600);
    EXPECT_EQ(ShipStats::Fuel, 80.0f);
    EXPECT_EQ(ShipStats::Food, 60.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(stats.Lose->enabled);
    EXPECT_EQ(TextOf("FuelText"), "80%");
    EXPECT_EQ(TextOf("FoodText"), "60%");
    EXPECT_EQ(TextOf("Money1"), "$600");
    EXPECT_EQ(TextOf("Money2"), "$600");

    // A purchase overshooting the tank: shown once, then cut back.
    ShipStats::Fuel = 104.5f;
    // Labels drop the fraction instead of rounding: 99.7 is shown as 99% and 104.5 as 104%.
    ShipStats::Food = 99.7f;
    ShipStats::currency = -50;
    harness.Step();
    EXPECT_EQ(TextOf("FuelText"), "104%");
    EXPECT_EQ(TextOf("FoodText"), "99%");
    EXPECT_EQ(TextOf("Money2"), "$-50");
    // FuelChange and intFuel still hold the level from before the clamp, 104.5 and its whole part
    // 104, while the class-wide Fuel is already back at 100.
    EXPECT_EQ(stats.FuelChange, 104.5f);
    EXPECT_EQ(stats.intFuel, 104);
    EXPECT_EQ(ShipStats::Fuel, 100.0f);
    harness.Step();
    EXPECT_EQ(TextOf("FuelText"), "100%");
    EXPECT_EQ(ShipStats::currency, -50);  // money is never clamped
}

// A keep of the hunt's crystals or a food purchase may overshoot the stores:
// the label shows it once, then the surplus is lost.
TEST(ShipStats, FoodAboveFullIsCutBackAfterOneFrame) {
    struct Case {
        float food;
        const char* shownOnce;
    };
    // The edge and both sides of the label's truncation: 100 is left as it is, 100.5 looks like
    // 100% but still loses its half, and 150 shows its surplus for one frame.
    for (const Case c : {Case{100.0f, "100%"}, Case{100.5f, "100%"}, Case{150.0f, "150%"}}) {
        SCOPED_TRACE(c.food);
        engine::Harness harness;
        BuildStatus(50.0f, 50.0f);
        // Start copies the starting levels into the class-wide ones during this step, so a food
        // level set before it would be overwritten.
        harness.Step();
        ShipStats::Food = c.food;
        harness.Step();
        EXPECT_EQ(TextOf("FoodText"), c.shownOnce);
        EXPECT_EQ(ShipStats::Food, 100.0f);
        harness.Step();
        EXPECT_EQ(TextOf("FoodText"), "100%");
        EXPECT_EQ(ShipStats::Fuel, 50.0f);  // the other resource is left alone
    }
}

TEST(ShipStats, LoseScreenOnEmptyFuelOrTwoDeaths) {
    struct Case {
        const char* what;
        float startFuel, startFood;
        bool dead1, dead2;
        bool lost;
        float fuelAfter, foodAfter;
    };
    const Case cases[] = {
        {"start fuel 0", 0.0f, 50.0f, false, false, true, 0.0f, 50.0f},
        {"fuel below 0", -3.0f, 50.0f, false, false, true, 0.0f, 50.0f},
        {"food 0 does not end it", 50.0f, 0.0f, false, false, false, 50.0f, 0.0f},
        {"food below 0 is clamped", 50.0f, -2.0f, false, false, false, 50.0f, 0.0f},
        {"both shipmates dead", 50.0f, 50.0f, true, true, true, 50.0f, 50.0f},
        {"one shipmate dead", 50.0f, 50.0f, true, false, false, 50.0f, 50.0f},
        {"the other shipmate dead", 50.0f, 50.0f, false, true, false, 50.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        ShipStats& stats = BuildStatus(c.startFuel, c.startFood);
        ShipmatesStats1::Dead = c.dead1;
        ShipmatesStats2::Dead = c.dead2;
        // Set beforehand so that a loss has something to clear; it must still be true when the
        // voyage goes on.
        MovingSpeed::Stoponplanet = true;
        harness.Step(2);
        // A loss shows in three places at once: the canvas is enabled, time stands still at scale
        // 0 and Stoponplanet is cleared. Fuel at -3 loses and is stored as 0, while food at -2 is
        // only raised to 0.
        EXPECT_EQ(stats.Lose->enabled, c.lost);
        EXPECT_EQ(engine::Time::timeScale, c.lost ? 0.0f : 1.0f);
        EXPECT_EQ(MovingSpeed::Stoponplanet, !c.lost);
        EXPECT_EQ(ShipStats::Fuel, c.fuelAfter);
        EXPECT_EQ(ShipStats::Food, c.foodAfter);
    }
}

TEST(ShipStats, NewVoyageAfterALostOne) {
    engine::Harness harness;
    engine::SceneManager::ClearRegistry();
    // LoadScene builds the scene anew through this function, so the second load gets fresh objects
    // with the same starting levels. The registry is cleared before and after to keep this entry
    // out of other tests.
    engine::SceneManager::Register("Program", [] { BuildStatus(90.0f, 70.0f); });
    harness.LoadScene("Program");
    harness.Step(2);
    ASSERT_EQ(ShipStats::Fuel, 90.0f);

    // Empty fuel loses the voyage in the next step. Food and money are moved off their starting
    // values as well, so the reload has to restore all three.
    ShipStats::Fuel = 0.0f;
    ShipStats::Food = 12.0f;
    ShipStats::currency = -20;
    harness.Step();
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    ASSERT_TRUE(engine::GameObject::Find("Lose")->RequireComponent<engine::Canvas>().enabled);

    // The load comes while timeScale is still 0 from the loss; the new scene has to start time
    // again itself.
    harness.LoadScene("Program");
    harness.Step(2);
    EXPECT_EQ(ShipStats::currency, 600);
    EXPECT_EQ(ShipStats::Fuel, 90.0f);
    EXPECT_EQ(ShipStats::Food, 70.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(engine::GameObject::Find("Lose")->RequireComponent<engine::Canvas>().enabled);
    EXPECT_EQ(TextOf("Money1"), "$600");
    engine::SceneManager::ClearRegistry();
}

TEST(ShipStats, MissingLabelIsReportedAndTheFrameGoesOn) {
    engine::Harness harness;
    ShipStats& stats = BuildStatus(50.0f, 50.0f);
    // The null entry comes after two good labels, and the list is written in order, so Money2 has
    // its text before the exception ends this Update.
    stats.CurrencyText.push_back(nullptr);
    harness.Step(2);
    EXPECT_TRUE(LoggedStartingWith("Exception in Update of 'Status': missing reference"));
    // Written before the broken label; the clamp after it is not reached.
    EXPECT_EQ(TextOf("Money2"), "$600");
}
