#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "game/starmap/DragCamera.h"
#include "game/starmap/MapPopUp.h"
#include "tests/game/starmap/MapFixture.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

engine::Camera& CameraObject(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<engine::Camera>();
}

// "CameraChange" with its views; the map camera is the given one or a new one.
MapPopUp& BuildViews(engine::Camera* mapCamera = nullptr) {
    MapPopUp& views = engine::GameObject::Create("CameraChange").AddComponent<MapPopUp>();
    views.ShipCamera = CameraObject("ShipCamera");
    views.MapCamera = mapCamera ? mapCamera : &CameraObject("MapCamera");
    views.Playerstats = CanvasObject("Playerstats");
    views.HuntingCamera = CameraObject("HuntingCamera");
    views.MiniMapTravel = engine::GameObject::Create("MiniMapTravel").AddComponent<engine::Button>();
    return views;
}

}  // namespace

TEST(MapPopUp, ViewTable) {
    struct Row {
        const char* what;
        void (MapPopUp::*change)();
        bool map, ship, hunting, status, mapOn, presses, travel, halted;
    };
    const Row rows[] = {
        {"ship view", &MapPopUp::ShipCameraChange, false, true, true, true, false, false, false, false},
        {"map view", &MapPopUp::MapCameraChange, true, false, true, false, true, true, true, true},
        {"back from hunting", &MapPopUp::HuntingCameraChange, true, false, false, false, true, true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::Harness harness;
        MapPopUp& views = BuildViews();
        harness.Step();
        // The scene opens on the map with the ship halted.
        EXPECT_TRUE(views.MapCamera->enabled);
        EXPECT_FALSE(views.ShipCamera->enabled);
        EXPECT_FALSE(views.Playerstats->enabled);
        EXPECT_TRUE(views.MiniMapOn);
        EXPECT_TRUE(MiniMapPointanClick::Raycaston);
        EXPECT_FALSE(MovingSpeed::Shipmoving);

        MovingSpeed::speed = 10.0f;
        MovingSpeed::Shipmoving = true;
        MiniMapPointanClick::Raycaston = !r.presses;
        (views.*r.change)();
        EXPECT_EQ(views.MapCamera->enabled, r.map);
        EXPECT_EQ(views.ShipCamera->enabled, r.ship);
        EXPECT_EQ(views.HuntingCamera->enabled, r.hunting);
        EXPECT_EQ(views.Playerstats->enabled, r.status);
        EXPECT_EQ(views.MiniMapOn, r.mapOn);
        EXPECT_EQ(MiniMapPointanClick::Raycaston, r.presses);
        EXPECT_EQ(views.MiniMapTravel->interactable, r.travel);
        EXPECT_EQ(MovingSpeed::Shipmoving, !r.halted);
        EXPECT_EQ(MovingSpeed::speed, r.halted ? 0.0f : 10.0f);
    }
}

// The map as the scene uses it: open at the start, disarmed by a travel and
// by the ship view, armed again only by opening the map.
TEST(MapPopUp, MapTakesPressesOnlyWhileOpenAndBeforeATravel) {
    engine::Harness harness;
    MapScene scene = BuildMap();
    MapPopUp& views = BuildViews(scene.camera);
    harness.Step();
    scene.TapPlanet(harness, 1, 1);
    ASSERT_TRUE(scene.map->TravelButton->interactable);
    scene.map->TravelButton->Click();

    auto pressSelects = [&](int row, int column) {
        scene.TapPlanet(harness, row, column);
        return scene.map->ArrowSprite->transform().position() == PlanetPosition(row, column);
    };
    EXPECT_FALSE(pressSelects(2, 0));
    views.ShipCameraChange();
    EXPECT_FALSE(pressSelects(2, 0));
    views.HuntingCameraChange();
    EXPECT_TRUE(pressSelects(2, 0));
    EXPECT_FALSE(views.MiniMapTravel->interactable);  // until the map is opened again
    views.MapCameraChange();
    EXPECT_TRUE(views.MiniMapTravel->interactable);
    EXPECT_TRUE(pressSelects(2, 2));
}

namespace {

// The map camera carries DragCamera, which limits that same camera.
struct DragScene {
    engine::Camera* camera;
    DragCamera* drag;
    MapPopUp* views;
};

// The camera as the game turns it: the voyage (-z) running to the right of a
// wide screen, or up a tall one.
const engine::Quaternion kVoyageRight = engine::EulerDegrees(90.0f, 90.0f, 0.0f);
const engine::Quaternion kVoyageUp = engine::EulerDegrees(90.0f, 180.0f, 0.0f);

DragScene BuildDrag(engine::Quaternion turn = kVoyageRight) {
    engine::Camera& camera = MapCameraObject();
    camera.transform().SetRotation(turn);
    DragCamera& drag = camera.gameObject().AddComponent<DragCamera>();
    drag.MiniMapCamera = camera;
    drag.dragSpeed = 1000.0f;  // half a screen width: 500 units a frame
    return {&camera, &drag, &BuildViews(&camera)};
}

float CameraZ(const DragScene& s) { return s.camera->transform().position().z; }

}  // namespace

TEST(DragCamera, PansPerFrameAndSnapsBackToTheLimitsAFrameLater) {
    engine::Harness harness;
    DragScene s = BuildDrag();
    harness.Step();
    const engine::Vector3 start(0.0f, 500.0f, -200.0f);
    EXPECT_EQ(s.drag->StarCameraPostion, start);
    EXPECT_EQ(s.drag->EndCameraPostion, start - engine::Vector3(0.0f, 0.0f, 1700.0f));

    // Left, toward the voyage's end: the same move every frame while held.
    harness.Press({640.0f, 360.0f});
    harness.Step();
    EXPECT_EQ(CameraZ(s), -200.0f);
    harness.Move({0.0f, 360.0f});
    harness.Step();
    EXPECT_FLOAT_EQ(CameraZ(s), -700.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(CameraZ(s), -1200.0f);
    harness.Step(3);  // past the end: snapped, then moved on again while held
    EXPECT_FLOAT_EQ(CameraZ(s), s.drag->EndCameraPostion.z - 500.0f);
    harness.Release({0.0f, 360.0f});
    harness.Step();
    EXPECT_EQ(s.camera->transform().position(), s.drag->EndCameraPostion);

    // Right, back past the start: the whole start position comes back.
    s.camera->transform().SetPosition({40.0f, 480.0f, -300.0f});
    harness.Press({640.0f, 360.0f});
    harness.Step();
    harness.Move({1280.0f, 360.0f});
    harness.Step();
    EXPECT_FLOAT_EQ(CameraZ(s), 200.0f);
    harness.Release({1280.0f, 360.0f});
    harness.Step();
    EXPECT_EQ(s.camera->transform().position(), start);
}

TEST(DragCamera, TurnedUprightItPansByDragsUpAndDownTheScreen) {
    engine::Harness harness;
    DragScene s = BuildDrag(kVoyageUp);
    harness.Step();
    // Down the screen the map follows the finger, so the camera moves on
    // toward the voyage's end: half the screen's height moves half the pan
    // gain a frame; a drag across moves nothing.
    harness.Press({640.0f, 360.0f});
    harness.Step();
    harness.Move({640.0f, 0.0f});
    harness.Step();
    EXPECT_FLOAT_EQ(CameraZ(s), -700.0f);
    harness.Move({1280.0f, 360.0f});
    harness.Step();
    EXPECT_FLOAT_EQ(CameraZ(s), -700.0f);
    harness.Release({1280.0f, 360.0f});
    harness.Step();
}

TEST(DragCamera, NoPanWhileTheShipViewIsOpenOrWithoutTheViews) {
    for (bool withViews : {true, false}) {
        SCOPED_TRACE(withViews ? "ship view open" : "no CameraChange");
        engine::Harness harness;
        DragScene s = BuildDrag();
        harness.Step();
        if (withViews)
            s.views->ShipCameraChange();
        else
            s.views->gameObject().name = "Elsewhere";
        s.camera->transform().SetPosition({0.0f, 500.0f, 300.0f});  // beyond the start limit
        harness.Press({640.0f, 360.0f});
        harness.Step();
        harness.Move({0.0f, 360.0f});
        harness.Step(3);
        EXPECT_EQ(CameraZ(s), 300.0f);
        EXPECT_TRUE(harness.LogLines().empty());
    }
}
