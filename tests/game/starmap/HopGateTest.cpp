#include <gtest/gtest.h>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/starmap/HopGate.h"
#include "game/voyage/MovingSpeed.h"
#include "tests/game/starmap/MapFixture.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

constexpr float kArrival = 8.0f;

// The gate over the test map: two planet stops ahead of the ship along +z,
// at 100 and 200, one pop-up, Fly and the button that opens the map.
struct GateScene {
    MapScene map = BuildMap();
    engine::GameObject* ship = &engine::GameObject::Create("Ship");
    engine::Canvas* popup = &CanvasObject("Popup");
    engine::Button* fly = &engine::GameObject::Create("Fly").AddComponent<engine::Button>();
    engine::Button* openMap = &engine::GameObject::Create("Open Map").AddComponent<engine::Button>();
    HopGate* gate = &engine::GameObject::Create("Hop Gate").AddComponent<HopGate>();

    GateScene() {
        popup->enabled = false;
        for (float z : {100.0f, 200.0f}) {
            engine::GameObject& stop = engine::GameObject::Create("Stop");
            stop.transform().SetPosition({0.0f, 0.0f, z});
            gate->PlanetStops.push_back(&stop);
        }
        gate->Map = map.map;
        gate->Ship = ship;
        gate->ArrivalDistance = kArrival;
        gate->Popups.push_back(popup);
        gate->FlyButton = fly;
        gate->TravelButton = map.map->TravelButton;
        gate->MapButtons.push_back(openMap);
        gate->Hint = Label("Hint");
        gate->MapHint = Label("Map Hint");
    }
};

}  // namespace

// The map opens again only once the ship has reached the planet of the last
// hop, and never over an open pop-up; Fly is offered only on the way there.
TEST(HopGate, MapReopensOnArrivalAtTheLastHopsPlanet) {
    struct Case {
        const char* what;
        int hops;
        float shipZ;
        bool popupOpen, moving;
        bool mapOffered, flyOffered;
    };
    const Case cases[] = {
        {"before the first hop", 0, 0.0f, false, false, true, false},
        {"charted, not yet flown", 1, 0.0f, false, false, false, true},
        {"under way", 1, 50.0f, false, true, false, false},
        {"just short of the stop", 1, 100.0f - kArrival - 0.5f, false, false, false, true},
        {"in the stop's trigger", 1, 100.0f - kArrival, false, false, true, false},
        {"at the stop with its pop-up open", 1, 100.0f - kArrival, true, false, false, false},
        {"second hop, at the first planet", 2, 100.0f - kArrival, false, false, false, true},
        {"second hop, arrived", 2, 200.0f, false, false, true, false},
        {"more hops than stops", 3, 0.0f, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        GateScene scene;
        harness.Step();
        scene.map.map->Planetpopup = c.hops;
        scene.ship->transform().SetPosition({0.0f, 0.0f, c.shipZ});
        scene.popup->enabled = c.popupOpen;
        MovingSpeed::Shipmoving = c.moving;
        harness.Step();
        EXPECT_EQ(scene.openMap->interactable, c.mapOffered);
        EXPECT_EQ(scene.fly->interactable, c.flyOffered);
    }
}

// Opening the map switches Travel on whatever was chosen last; the gate
// holds it off until the map has judged a press of its own.
TEST(HopGate, TravelWaitsForAJudgedPressWhenTheMapOpens) {
    engine::Harness harness;
    GateScene scene;
    engine::Button& travel = *scene.map.map->TravelButton;
    harness.Step();
    MiniMapPointanClick::Raycaston = false;  // the ship view
    harness.Step();
    EXPECT_FALSE(travel.interactable);

    MiniMapPointanClick::Raycaston = true;  // the map opens
    travel.interactable = true;
    harness.Step();
    EXPECT_FALSE(travel.interactable);

    scene.map.TapPlanet(harness, 0, 1);  // before the first hop any planet is legal
    EXPECT_TRUE(travel.interactable);
    harness.Step();
    EXPECT_TRUE(travel.interactable) << "a judged press stands";
}
