#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/Harness.h"
#include "game/voyage/StoppingPoint.h"
#include "game/voyage/SoundCues.h"
#include "game/voyage/StoppingStore.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// A stop at `z` on the ship's course: a trigger box and a pop-up canvas.
template <class Stop>
Stop& BuildStop(const std::string& name, float z) {
    engine::GameObject& stop = engine::GameObject::Create(name);
    stop.transform().SetPosition({0.0f, 0.0f, z});
    stop.AddComponent<engine::BoxCollider>().isTrigger = true;
    Stop& behaviour = stop.AddComponent<Stop>();
    behaviour.StorePopout = &engine::GameObject::Create(name + " popup");
    behaviour.StorePopout->template AddComponent<engine::Canvas>();
    return behaviour;
}

template <class Stop>
bool Shown(const Stop& stop) {
    return stop.StorePopout->template RequireComponent<engine::Canvas>().enabled;
}

template <class Stop>
void HaltsOnlyThePlayer() {
    for (const char* tag : {"Player", "Untagged", "Astroid"}) {
        SCOPED_TRACE(tag);
        engine::Harness harness;
        Stop& stop = BuildStop<Stop>("Stop", 3.0f);
        // A body flying through the stop; the ship's motion state is class-wide.
        engine::GameObject& mover = engine::GameObject::Create("Mover");
        mover.tag = tag;
        mover.AddComponent<engine::BoxCollider>();
        mover.AddComponent<engine::Rigidbody>().velocity = {0.0f, 0.0f, 10.0f};
        harness.Step();
        EXPECT_FALSE(Shown(stop));
        MovingSpeed::speed = 10.0f;
        MovingSpeed::Shipmoving = true;
        harness.StepSeconds(0.5f);
        const bool player = std::string(tag) == "Player";
        EXPECT_EQ(Shown(stop), player);
        EXPECT_EQ(MovingSpeed::Shipmoving, !player);
        EXPECT_EQ(MovingSpeed::speed, player ? 0.0f : 10.0f);
        EXPECT_EQ(SoundCues::LastCue == "arrival", player);
    }
}

}  // namespace

TEST(Stops, StoppingPointHaltsOnlyThePlayer) { HaltsOnlyThePlayer<StoppingPoint>(); }
TEST(Stops, StoppingStoreHaltsOnlyThePlayer) { HaltsOnlyThePlayer<StoppingStore>(); }

TEST(Stops, StoponplanetPassesOneStopAndAResumedShipDoesNotRetrigger) {
    engine::Harness harness;
    MovingSpeed& ship = BuildShip(10.0f);
    StoppingPoint& first = BuildStop<StoppingPoint>("First", 3.0f);
    StoppingStore& second = BuildStop<StoppingStore>("Second", 8.0f);
    ShipStats::Fuel = ShipStats::Food = 100.0f;
    harness.Step();
    MovingSpeed::Stoponplanet = true;
    ship.Resume();

    harness.StepSeconds(0.4f);  // into the first stop: passed, the pass used up
    EXPECT_FALSE(Shown(first));
    EXPECT_NE(SoundCues::LastCue, "arrival");
    EXPECT_FALSE(MovingSpeed::Stoponplanet);
    EXPECT_TRUE(MovingSpeed::Shipmoving);

    harness.StepSeconds(0.5f);  // into the second: halted, pop-up open
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(SoundCues::LastCue, "arrival");
    EXPECT_FALSE(MovingSpeed::Shipmoving);
    const float haltedAt = ship.transform().position().z;
    harness.Step(10);
    EXPECT_EQ(ship.transform().position().z, haltedAt);

    // Closing the pop-up does not set off; setting off inside the volume
    // does not stop the ship again.
    second.StorePopdown();
    harness.Step();
    EXPECT_FALSE(MovingSpeed::Shipmoving);
    ship.Resume();
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(MovingSpeed::Shipmoving);
    EXPECT_GT(ship.transform().position().z, haltedAt + 2.0f);
}

TEST(Stops, PopUpWithoutACanvasIsReported) {
    engine::Harness harness;
    engine::GameObject& stop = engine::GameObject::Create("Bare stop");
    stop.AddComponent<StoppingPoint>().StorePopout = &engine::GameObject::Create("No canvas");
    harness.Step();
    EXPECT_TRUE(LoggedStartingWith("Exception in Start of 'Bare stop': 'No canvas' has no"));
}

// Set off again with the pop-up still open and brought back into the stop:
// the second arrival halts the ship once more and leaves the pop-up shown.
TEST(Stops, AnArrivalWhileThePopUpIsOpenHaltsAgain) {
    engine::Harness harness;
    MovingSpeed& ship = BuildShip(10.0f);
    StoppingStore& stop = BuildStop<StoppingStore>("Stop", 3.0f);
    ShipStats::Fuel = ShipStats::Food = 100.0f;
    harness.Step();
    ship.Resume();
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(stop));
    ASSERT_FALSE(MovingSpeed::Shipmoving);

    ship.transform().SetPosition({0.0f, 0.0f, -5.0f});  // out of the volume, behind it
    harness.Step();
    ship.Resume();
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(Shown(stop));
    EXPECT_FALSE(MovingSpeed::Shipmoving);
    EXPECT_LT(ship.transform().position().z, 3.0f) << "halted on entering, not past the stop";
}
