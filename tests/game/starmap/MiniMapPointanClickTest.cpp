/*
 * Drives the star map through a test harness: a scene is built, one step starts the map, taps
 * choose a planet and a click of the travel button makes the hop. A choice is judged at the tap,
 * and the log and the button's state show the verdict. A hop fills the next slot, raises
 * Planetpopup and clears the static Raycaston, so further taps select nothing until it is set
 * again. The progress display follows Planetpopup, so its test writes that count directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/world/World.h"
#include "tests/game/starmap/MapFixture.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// Copies the log from index `from` to its end: a test takes the size as a mark, acts, and compares
// just what the act logged. `from` must not exceed the current size; a mark equal to it gives an
// empty list.
std::vector<std::string> LinesSince(std::size_t from) {
    const auto& lines = engine::Log::Lines();
    return {lines.begin() + static_cast<long>(from), lines.end()};
}

// Goes by exact name over the world's whole object list, since Find returns one object and could
// not reveal a second copy.
int CountNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : engine::World::Current().objects()) count += object->name == name;
    return count;
}

// The map started, with a first travel to the planet in row 1, column 1.
void TravelToCentre(engine::Harness& harness, const MapScene& scene) {
    harness.Step();
    scene.TapPlanet(harness, 1, 1);
    scene.map->TravelButton->Click();
    // Callers read the ship's position straight away, so the frame that follows the click is run
    // here.
    harness.Step();
}

}  // namespace

TEST(MiniMapPointanClick, FirstHopMayGoToAnyPlanetAndAMissKeepsTheSelection) {
    engine::Harness harness;
    MapScene scene = BuildMap();
    harness.Step();
    EXPECT_TRUE(MiniMapPointanClick::Raycaston);
    EXPECT_FALSE(scene.map->TravelButton->interactable);
    EXPECT_FALSE(scene.map->LineSprite9->activeSelf());

    scene.TapAt(harness, {50.0f, 0.0f, -50.0f});  // between planets, nothing selected yet
    EXPECT_FALSE(scene.map->TravelButton->interactable);
    EXPECT_TRUE(harness.LogLines().empty());

    scene.TapPlanet(harness, 4, 2);  // the farthest planet: no range check yet
    EXPECT_TRUE(scene.map->TravelButton->interactable);
    // The tap logs the planet's z and nothing else. Rows lie 100 apart toward -z, so row 4 gives
    // -400.
    EXPECT_EQ(harness.LogLines(), std::vector<std::string>{engine::FormatFloat(-400.0f)});
    EXPECT_EQ(scene.map->ArrowSprite->transform().position(), PlanetPosition(4, 2));

    scene.TapAt(harness, {50.0f, 0.0f, -50.0f});
    EXPECT_TRUE(scene.map->TravelButton->interactable);
    EXPECT_EQ(scene.map->ArrowSprite->transform().position(), PlanetPosition(4, 2));
}

TEST(MiniMapPointanClick, TravelCopiesThePlanetToTheNextSlotAndDisarmsTheMap) {
    engine::Harness harness;
    MapScene scene = BuildMap();
    TravelToCentre(harness, scene);
    MiniMapPointanClick& map = *scene.map;

    const engine::GameObject* copy = engine::GameObject::Find(PlanetName(1, 1) + "(Clone)");
    ASSERT_NE(copy, nullptr);
    // The slot index is the number of earlier travels: none yet, so slot 0, and the hop further
    // down fills slot 1.
    EXPECT_EQ(copy->transform().position(), SlotPosition(0));
    EXPECT_EQ(copy->transform().rotation(), engine::EulerDegrees(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(MapScene::IsGrey(*copy, scene.grey));  // copied before it turned grey
    EXPECT_TRUE(MapScene::IsGrey(MapScene::Planet(1, 1), scene.grey));
    EXPECT_EQ(map.Planetpopup, 1);
    EXPECT_TRUE(map.FirstPlanet);
    EXPECT_FALSE(MiniMapPointanClick::Raycaston);
    EXPECT_TRUE(harness.Logged(engine::FormatVector(PlanetPosition(1, 1))));
    EXPECT_EQ(map.Ship->transform().position(), engine::Vector3(0.0f, 60.0f, -100.0f));
    EXPECT_TRUE(map.TravelButton->interactable);  // kept after the travel

    // The selection is now the current planet.
    std::size_t mark = harness.LogLines().size();
    // The button was left enabled, so the click gets through and the travel itself has to refuse:
    // it logs, disables the button and makes no second copy.
    map.TravelButton->Click();
    EXPECT_EQ(LinesSince(mark), std::vector<std::string>{"Already on planet"});
    EXPECT_FALSE(map.TravelButton->interactable);
    EXPECT_EQ(map.Planetpopup, 1);
    EXPECT_EQ(CountNamed(PlanetName(1, 1) + "(Clone)"), 1);

    // Presses do nothing until the map is armed again.
    mark = harness.LogLines().size();
    scene.TapPlanet(harness, 2, 0);
    EXPECT_TRUE(LinesSince(mark).empty());
    EXPECT_EQ(map.ArrowSprite->transform().position(), PlanetPosition(1, 1));
    EXPECT_FALSE(map.TravelButton->interactable);

    // Stands in for opening the map, which is what arms it again in the game.
    MiniMapPointanClick::Raycaston = true;
    scene.TapPlanet(harness, 2, 0);
    ASSERT_TRUE(map.TravelButton->interactable);
    mark = harness.LogLines().size();
    map.TravelButton->Click();
    EXPECT_EQ(LinesSince(mark), (std::vector<std::string>{engine::FormatVector(PlanetPosition(2, 0)),
                                                          engine::FormatVector(map.RangeofShip)}));
    const engine::GameObject* second = engine::GameObject::Find(PlanetName(2, 0) + "(Clone)");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().position(), SlotPosition(1));
    EXPECT_EQ(map.Planetpopup, 2);
    harness.Step();
    EXPECT_EQ(map.Ship->transform().position(), engine::Vector3(-100.0f, 60.0f, -200.0f));
}

TEST(MiniMapPointanClick, RangeRuleFromTheCurrentPlanet) {
    struct Case {
        const char* what;
        int row, column;
        const char* refusal;  // null: the hop is legal
        float shortestHop = 50.0f;
        bool sameNameAsCurrent = false;
    };
    // The ship is in row 1 at z = -100. A reach of -200 ends at z = -300, so row 3 passes and row
    // 4 at -400 is too far. A shortest hop of 50 rejects row 1, 0 away, and row 0 behind, but lets
    // row 2 through at 100. Sharing the current planet's x or z is refused too, which row 1 shows
    // once the shortest hop is 0.
    const Case cases[] = {
        {"next row, other column", 2, 0, nullptr},
        {"at the farthest reach", 3, 2, nullptr},
        {"beyond the reach", 4, 0, "Too far away"},
        {"same row", 1, 0, "Too close"},
        {"behind", 0, 2, "Too close"},
        {"straight ahead", 2, 1, "On the Z axis"},
        {"straight ahead within reach", 3, 1, "On the Z axis"},
        {"same row with no shortest hop", 1, 2, "On the Z axis", 0.0f},
        {"another planet with the current one's name", 2, 2, "Already on planet", 50.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        MapScene scene = BuildMap();
        scene.map->FowardRangeShip.z = -200.0f;
        scene.map->RangeofShip.z = c.shortestHop;
        TravelToCentre(harness, scene);
        // The renamed planet stands where a hop would be legal, so the refusal can come only from
        // its name matching the current one's.
        if (c.sameNameAsCurrent) MapScene::Planet(c.row, c.column).name = PlanetName(1, 1);
        MiniMapPointanClick::Raycaston = true;

        const std::size_t mark = harness.LogLines().size();
        scene.TapPlanet(harness, c.row, c.column);
        std::vector<std::string> expected{engine::FormatFloat(PlanetPosition(c.row, c.column).z)};
        if (c.refusal) expected.push_back(c.refusal);
        EXPECT_EQ(LinesSince(mark), expected);
        EXPECT_EQ(scene.map->TravelButton->interactable, c.refusal == nullptr);
    }
}

TEST(MiniMapPointanClick, ProgressDisplayFollowsTheTravels) {
    struct Case {
        int travels;
        float coverZ;
        std::vector<int> shown;  // line sprite numbers; 9 is checked on its own
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};
    // The counts must rise, as one scene serves all the cases and LineSprite9 stays on once shown:
    // a count below 9 placed after one of 9 would fail. Each of the first eight travels adds two
    // lines, with 9 skipped, so travel 5 adds 10 and 11. The cover moves on until 10 travels and
    // then rests at z = -5450, as 14 shows.
    const Case cases[] = {
        {0, -1630.0f, {}},
        {1, -1990.0f, {1, 2}},
        {2, -2450.0f, {1, 2, 3, 4}},
        {3, -2950.0f, {1, 2, 3, 4, 5, 6}},
        {4, -3250.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
        {5, -3550.0f, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
        {6, -3850.0f, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}},
        {7, -4250.0f, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}},
        {8, -4450.0f, all},
        {9, -5050.0f, all},
        {10, -5450.0f, all},
        {14, -5450.0f, all},
    };
    engine::Harness harness;
    MapScene scene = BuildMap();
    harness.Step();
    MiniMapPointanClick& map = *scene.map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.travels);
        map.Planetpopup = c.travels;
        harness.Step();
        EXPECT_EQ(map.BlackCover->transform().position(), engine::Vector3(-2588.7f, 86.0f, c.coverZ));
        for (int n : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
            const std::string name = n == 1 ? "LineSprite" : "LineSprite" + std::to_string(n);
            EXPECT_EQ(engine::GameObject::Find(name) != nullptr, expected) << name;  // finds active objects only
        }
        // Read through the map's own reference, since Find gives null for an inactive sprite.
        EXPECT_EQ(map.LineSprite9->activeSelf(), c.travels >= 9);
        EXPECT_TRUE(map.LineSprite18->activeSelf());
    }
    // Once shown, LineSprite9 stays.
    map.Planetpopup = 1;
    harness.Step();
    EXPECT_TRUE(map.LineSprite9->activeSelf());
    EXPECT_FALSE(map.LineSprite10->activeSelf());
}

TEST(MiniMapPointanClick, TravelPastTheLastSlotIsRefusedWithoutChange) {
    engine::Harness harness;
    MapScene scene = BuildMap(1);
    TravelToCentre(harness, scene);
    MiniMapPointanClick::Raycaston = true;
    scene.TapPlanet(harness, 2, 0);
    ASSERT_TRUE(scene.map->TravelButton->interactable);
    scene.map->TravelButton->Click();
    // With one slot, the first hop took index 0 and this one asks for 1. The exception ends the
    // click and is logged instead of reaching the test. The checks below require that the count,
    // the flag, the material and the ship are still untouched by then.
    EXPECT_TRUE(LoggedStartingWith("Exception in a click of 'Travel': index 1 outside an array of 1"));
    EXPECT_EQ(scene.map->Planetpopup, 1);
    EXPECT_TRUE(MiniMapPointanClick::Raycaston);
    EXPECT_FALSE(MapScene::IsGrey(MapScene::Planet(2, 0), scene.grey));
    EXPECT_EQ(engine::GameObject::Find(PlanetName(2, 0) + "(Clone)"), nullptr);
    harness.Step();
    EXPECT_EQ(scene.map->Ship->transform().position(), engine::Vector3(0.0f, 60.0f, -100.0f));
}

TEST(MiniMapPointanClick, SecondPlanetGreysOnlyInTheCurrentRowAndAnotherColumn) {
    struct Case {
        const char* what;
        bool travelFirst;
        int currentRow, currentColumn;
        bool grey;
    };
    // The first planet tagged "Planet" is the one in row 0, column 0.
    const Case cases[] = {
        {"before any travel", false, 0, 1, false},
        {"same row, other column", true, 0, 1, true},
        {"same column", true, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        MapScene scene = BuildMap();
        harness.Step();
        if (c.travelFirst) {
            scene.TapPlanet(harness, c.currentRow, c.currentColumn);
            scene.map->TravelButton->Click();
        }
        scene.map->FindSecondPlanet();
        // The name is logged whether or not the planet turns grey, so this shows that the search
        // reached it even where nothing changes.
        EXPECT_TRUE(harness.Logged(PlanetName(0, 0)));
        EXPECT_EQ(MapScene::IsGrey(MapScene::Planet(0, 0), scene.grey), c.grey);
    }
}
