/*
 * Checks what accepting an event does to the ship's class-wide stores and to the cameras.
 * BuildEvent wires one EventPop to its text, cameras and start canvas, and a harness step lets it
 * start. EventHappens then takes the losses and picks the view within the call, with no further
 * frame. The second test adds the status component, whose own step turns the leftover figures into
 * text, the lose screen and a frozen clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Camera.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "game/voyage/EventPop.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

engine::Camera& CameraObject(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<engine::Camera>();
}

EventPop& BuildEvent(int money, int fuel, int food, bool asteroids, bool hunting) {
    EventPop& event = engine::GameObject::Create("Event").AddComponent<EventPop>();
    event.Storytext = "Pirates ahead.";
    event.UIStorytext = Label("Story");
    event.currency = money;
    event.LostFuel = fuel;
    event.LostFood = food;
    event.AstroidMiniGame = asteroids;
    event.HuntingMiniGame = hunting;
    event.MiniGameAstorids = CameraObject("AsteroidCamera");
    event.HuntingGameCamera = CameraObject("HuntingCamera");
    event.ShipCamera = CameraObject("ShipCamera");
    event.StartGame = CanvasObject("AsteroidStart");
    // Only the canvas is switched off by hand; the first test expects the two mini-game cameras to
    // be off after the first step.
    event.StartGame->enabled = false;
    return event;
}

}  // namespace

TEST(EventPop, AcceptingAppliesLossesAndSwitchesToTheChosenView) {
    struct Case {
        const char* what;
        bool asteroids, hunting;
    };
    const Case cases[] = {
        {"no mini-game", false, false},
        {"asteroid field", true, false},
        {"hunting ground", false, true},
        {"both", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        EventPop& event = BuildEvent(150, 20, 30, c.asteroids, c.hunting);
        harness.Step();
        EXPECT_EQ(event.UIStorytext->text, "Pirates ahead.");
        EXPECT_FALSE(event.MiniGameAstorids->enabled);
        EXPECT_FALSE(event.HuntingGameCamera->enabled);
        ShipStats::currency = 600;
        ShipStats::Fuel = 50.0f;
        ShipStats::Food = 40.0f;

        event.EventHappens();
        EXPECT_EQ(ShipStats::currency, 450);
        EXPECT_EQ(ShipStats::Fuel, 30.0f);
        EXPECT_EQ(ShipStats::Food, 10.0f);
        EXPECT_EQ(event.MiniGameAstorids->enabled, c.asteroids);
        EXPECT_EQ(event.StartGame->enabled, c.asteroids);
        EXPECT_EQ(event.HuntingGameCamera->enabled, c.hunting);
        // Either mini-game takes the view from the ship's camera. With both flags set, both
        // mini-game cameras end up on.
        EXPECT_EQ(event.ShipCamera->enabled, !c.asteroids && !c.hunting);

        // Runs in all four cases, so stopping a game that never began must also leave the ship's
        // view on.
        event.StopAstroidMiniGame();
        EXPECT_FALSE(event.MiniGameAstorids->enabled);
        EXPECT_FALSE(event.StartGame->enabled);
        EXPECT_TRUE(event.ShipCamera->enabled);
        // Called directly so that StopHuntingGame has a hunt to end even where the event started
        // none.
        event.StartHunting();
        event.StopHuntingGame();
        EXPECT_FALSE(event.HuntingGameCamera->enabled);
        EXPECT_TRUE(event.ShipCamera->enabled);
    }
}

TEST(EventPop, CostlyEventLeavesDebtAndEndsTheVoyageOnEmptyFuel) {
    engine::Harness harness;
    ShipStats& stats = BuildStatus(30.0f, 50.0f);
    EventPop& event = BuildEvent(400, 20, 10, false, false);
    harness.Step();

    event.EventHappens();
    event.EventHappens();  // nothing limits an event to one use
    // The stores may pass zero: fuel is 30 - 2 * 20 = -10 until the status step below sets it to
    // 0, while the debt stays.
    EXPECT_EQ(ShipStats::currency, -200);
    EXPECT_EQ(ShipStats::Fuel, -10.0f);
    harness.Step();
    EXPECT_EQ(stats.CurrencyText[0]->text, "$-200");
    EXPECT_EQ(ShipStats::Fuel, 0.0f);
    EXPECT_TRUE(stats.Lose->enabled);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    // Negative losses are gains.
    BuildEvent(-250, 0, -5, false, false).EventHappens();
    // -200 + 250 = 50, and food is 50 - 2 * 10 + 5 = 35.
    EXPECT_EQ(ShipStats::currency, 50);
    EXPECT_EQ(ShipStats::Food, 35.0f);
}
