// A map planet as a target of the keyboard's and a gamepad's focus: offered
// only where a tap would strike it, and picked exactly as a tap picks it.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/world/GameObject.h"
#include "game/starmap/PlanetFocus.h"
#include "tests/game/starmap/MapFixture.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// What the map made of a choice: the arrow, the travel button, the refusal.
struct Judged {
    engine::Vector3 arrow;
    bool travel;
    std::string verdict;
    bool operator==(const Judged&) const = default;
};

class PlanetFocusTest : public ::testing::Test {
protected:
    PlanetFocusTest() : scene(BuildMap()) {
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                PlanetFocus& focus = MapScene::Planet(row, column).AddComponent<PlanetFocus>();
                focus.Map = scene.map;
                focus.Radius = 30.0f;
            }
        harness.Step();
    }
    static PlanetFocus& Focus(int row, int column) {
        return MapScene::Planet(row, column).RequireComponent<PlanetFocus>();
    }
    Judged Now() const {
        return {scene.map->ArrowSprite->transform().position(), scene.map->TravelButton->interactable,
                scene.map->Verdict};
    }

    engine::Harness harness;
    MapScene scene;
};

TEST_F(PlanetFocusTest, APressByTheFocusIsJudgedAsATapOnThePlanet) {
    // A first hop to the centre, then the map opened again for the next.
    scene.TapPlanet(harness, 1, 1);
    scene.map->TravelButton->Click();
    harness.Step();
    MiniMapPointanClick::Raycaston = true;
    // Legal, too far, straight ahead, behind, the planet the ship is at.
    const std::pair<int, int> choices[] = {{2, 0}, {4, 2}, {2, 1}, {0, 0}, {1, 1}, {3, 2}};
    for (const auto& [row, column] : choices) {
        scene.TapPlanet(harness, row, column);
        const Judged tapped = Now();
        scene.TapPlanet(harness, 0, 2);  // something else in between
        Focus(row, column).Press();
        EXPECT_EQ(Now(), tapped) << PlanetName(row, column) << ": " << tapped.verdict;
    }
}

TEST_F(PlanetFocusTest, OfferedOnlyWhereATapWouldStrikeIt) {
    const auto area = Focus(1, 2).FocusArea();
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->rect.center(), scene.ScreenOf(PlanetPosition(1, 2)));
    EXPECT_FLOAT_EQ(area->cornerRadius, area->rect.width * 0.5f);  // a circle

    // Under a cover that catches presses, as the uncharted rows lie.
    engine::GameObject& over = engine::GameObject::Create("Cover");
    over.transform().SetPosition({0.0f, 50.0f, -350.0f});
    over.AddComponent<engine::BoxCollider>().size = {1000.0f, 4.0f, 150.0f};
    harness.Step();
    EXPECT_FALSE(Focus(4, 0).FocusArea().has_value());
    EXPECT_FALSE(Focus(3, 1).FocusArea().has_value());
    EXPECT_TRUE(Focus(2, 1).FocusArea().has_value());
    // A press by the focus where none is offered changes nothing.
    const Judged before = Now();
    Focus(4, 0).Press();
    EXPECT_EQ(Now(), before);

    // Not while the map takes no presses, nor while its camera is off.
    MiniMapPointanClick::Raycaston = false;
    EXPECT_FALSE(Focus(1, 2).FocusArea().has_value());
    MiniMapPointanClick::Raycaston = true;
    scene.camera->enabled = false;
    EXPECT_FALSE(Focus(1, 2).FocusArea().has_value());
}

}  // namespace
