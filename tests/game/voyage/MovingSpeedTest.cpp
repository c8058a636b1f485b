/*
 * Follows the ship's motion from Resume to the body's velocity, the distance covered and the fuel
 * and food burnt. Resume and Stop change the class-wide speed at once, while the Rigidbody takes
 * it over in the next step, so the tests step a frame before reading the velocity. Running out is
 * noticed a frame late as well, and a ship without a body must not burn anything.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "game/voyage/FastForward.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

TEST(MovingSpeed, StartsHaltedAndResumeSetsCruisingSpeed) {
    engine::Harness harness;
    // Written before the ship exists, so the 0 expected below can only come from the ship's own
    // start.
    MovingSpeed::speed = 7.0f;  // left by an earlier voyage
    MovingSpeed& motion = BuildShip(10.0f);
    ShipStats::Fuel = ShipStats::Food = 100.0f;
    // Thirty frames at a halt: the fuel must still be exactly 100 and the ship at its starting
    // point.
    harness.Step(30);
    EXPECT_EQ(MovingSpeed::speed, 0.0f);
    EXPECT_FALSE(MovingSpeed::Shipmoving);
    EXPECT_EQ(ShipStats::Fuel, 100.0f);
    EXPECT_EQ(motion.transform().position().z, 0.0f);

    motion.Resume();
    EXPECT_EQ(MovingSpeed::speed, 10.0f);
    EXPECT_TRUE(MovingSpeed::Shipmoving);
    harness.Step();
    EXPECT_EQ(motion.gameObject().RequireComponent<engine::Rigidbody>().velocity, engine::Vector3(0, 0, 10));

    MovingSpeed::Stop();
    harness.Step();
    EXPECT_EQ(motion.gameObject().RequireComponent<engine::Rigidbody>().velocity, engine::Vector3(0.0f));
}

// Consumption and distance follow game time: none when frozen, ten times as
// much while "FastForward" is held.
TEST(MovingSpeed, ConsumptionFollowsGameTime) {
    struct Case {
        const char* what;
        float timeScale;
        bool fastForwardHeld;
        float burntPerSecond, distancePerSecond;
    };
    // Fast-forward is the normal row times ten: 3.5 * 10 = 35 burnt and 10 * 10 = 100 covered in
    // one real second.
    const Case cases[] = {
        {"normal speed", 1.0f, false, 3.5f, 10.0f},
        {"frozen", 0.0f, false, 0.0f, 0.0f},
        {"fast-forward held", 1.0f, true, 35.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        MovingSpeed& motion = BuildShip(10.0f);
        if (c.fastForwardHeld) {
            engine::GameObject::Create("FastForward").AddComponent<FastForward>();
            engine::Input::QueueButton("FastForward", true);
        }
        // Plenty for the 35 burnt in the fastest case, so the stores cannot run out while being
        // measured.
        ShipStats::Fuel = ShipStats::Food = 100.0f;
        harness.Step();  // start; fast-forward takes effect from the next frame
        motion.Resume();
        engine::Time::timeScale = c.fastForwardHeld ? 10.0f : c.timeScale;
        harness.Step();  // the body gets its velocity
        // Read only after the settling frame, so what that frame burnt and covered is not counted.
        const float startFuel = ShipStats::Fuel, startFood = ShipStats::Food;
        const float startZ = motion.transform().position().z;
        harness.Step(60, 1.0f / 60.0f);  // one real second
        EXPECT_NEAR(startFuel - ShipStats::Fuel, c.burntPerSecond, 1e-3f);
        EXPECT_NEAR(startFood - ShipStats::Food, c.burntPerSecond, 1e-3f);
        // Within one physics step of motion.
        EXPECT_NEAR(motion.transform().position().z - startZ, c.distancePerSecond, 0.25f);
        // Holds for the frozen case too: a stopped clock keeps the ship in place without marking
        // it as halted.
        EXPECT_TRUE(MovingSpeed::Shipmoving);
    }
}

TEST(MovingSpeed, ResumeOnEmptyTankEndsTheVoyageAFrameLater) {
    engine::Harness harness;
    MovingSpeed& motion = BuildShip(10.0f);
    harness.Step();
    ShipStats::Fuel = 0.0f;
    ShipStats::Food = -1.0f;  // below 0 for a frame: not reduced further
    motion.Resume();

    // A tank at exactly 0 still burns for this frame and drops below 0, with the ship at full
    // speed and the clock running.
    harness.Step();
    EXPECT_LT(ShipStats::Fuel, 0.0f);
    EXPECT_EQ(ShipStats::Food, -1.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(motion.gameObject().RequireComponent<engine::Rigidbody>().velocity, engine::Vector3(0, 0, 10));

    const float fuelLeft = ShipStats::Fuel;
    // Now the fuel is below 0 at the start of the step, which freezes the clock and halts the
    // ship.
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(MovingSpeed::speed, 0.0f);
    EXPECT_FALSE(MovingSpeed::Shipmoving);
    EXPECT_EQ(ShipStats::Fuel, fuelLeft);  // halted in the same step, nothing burnt
}

TEST(MovingSpeed, ShipWithoutABodyReportsItAndBurnsNothing) {
    engine::Harness harness;
    engine::GameObject& ship = engine::GameObject::Create("Bodiless");
    MovingSpeed& motion = ship.AddComponent<MovingSpeed>();
    harness.Step();
    ShipStats::Fuel = 50.0f;
    motion.Resume();
    // The missing body ends Update before anything is burnt. The error is logged and does not
    // leave Step, so the test goes on to read both.
    harness.Step();
    EXPECT_TRUE(LoggedStartingWith("Exception in Update of 'Bodiless': missing reference"));
    EXPECT_EQ(ShipStats::Fuel, 50.0f);
}
