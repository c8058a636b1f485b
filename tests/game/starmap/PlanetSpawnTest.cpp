/*
 * Checks what a spawner does with its pool of planets: at its start it shuffles the pool with the
 * engine's random generator and sets the first planets of the new order on the slots, and in the
 * frames after that it greys the planets level with the ship marker. The pool, slots, count and
 * marker are therefore filled in before the first step. The generator is static, so the shuffle
 * can be predicted by replaying its draws from the same seed.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/headless/Harness.h"
#include "game/starmap/PlanetSpawn.h"
#include "tests/game/starmap/MapFixture.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// Shared by the replayed shuffle and the harness; with different seeds their draws would not
// match.
constexpr std::uint64_t kSeed = 7;

// `pool` planets in a line at x = 1000 + 10k, and `slots` slots at
// x = -100k (a false entry leaves that slot unset).
PlanetSpawn& BuildSpawner(int pool, const std::vector<bool>& slots, int count,
                          const std::shared_ptr<engine::Material>& material) {
    PlanetSpawn& spawn = engine::GameObject::Create("Spawner").AddComponent<PlanetSpawn>();
    // Pool planets start at x = 1000 or more and slots lie at x = 0 or less, so a position alone
    // tells whether a planet was placed.
    for (int k = 0; k < pool; ++k)
        spawn.Planets.push_back(
            &PlanetObject("P" + std::to_string(k), {1000.0f + 10.0f * k, 0.0f, 0.0f}, material));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        engine::GameObject& slot = engine::GameObject::Create("S" + std::to_string(k));
        slot.transform().SetPosition({-100.0f * static_cast<float>(k), 0.0f, -50.0f});
        spawn.Spawnpoints.push_back(slots[k] ? &slot : nullptr);
    }
    // The marker stands far from the planets' z of 0 and the slots' -50, so no planet turns grey;
    // these spawners are given no GreyPlanet.
    spawn.numberofPlanets = count;
    spawn.Ship = &engine::GameObject::Create("ShipMarker");
    spawn.Ship->transform().SetPosition({0.0f, 60.0f, 12345.0f});  // off every row
    return spawn;
}

std::vector<std::string> Names(const PlanetSpawn& spawn) {
    std::vector<std::string> names;
    for (const auto& planet : spawn.Planets) names.push_back(planet->name);
    return names;
}

}  // namespace

// Each position swaps with a draw over the whole pool, one draw a position.
TEST(PlanetSpawn, ShuffleSwapsEveryPositionWithADrawOverThePool) {
    for (int pool : {1, 2, 5}) {
        SCOPED_TRACE(pool);
        engine::Random::InitState(kSeed);
        std::vector<int> order(pool);
        std::iota(order.begin(), order.end(), 0);
        // The upper bound is exclusive, so each draw is a valid index. A pool of 5 takes five
        // draws from 0 to 4, and a pool of 1 still takes one.
        for (int k = 0; k < pool; ++k) std::swap(order[engine::Random::Range(0, pool)], order[k]);
        const int nextDraw = engine::Random::Range(0, 1000);
        std::vector<std::string> expected;
        for (int k : order) expected.push_back("P" + std::to_string(k));

        // Seeds the generator afresh, so the replay above must be finished first. The draw
        // compared at the end shows that the spawner used exactly as many draws as the replay.
        engine::Harness harness(1280, 720, kSeed);
        PlanetSpawn& spawn = BuildSpawner(pool, {}, 0, nullptr);
        harness.Step();
        EXPECT_EQ(Names(spawn), expected);
        EXPECT_EQ(engine::Random::Range(0, 1000), nextDraw);
    }
}

TEST(PlanetSpawn, PlacementNeedsTwoPlanetsAndEndsAtAMissingSlot) {
    struct Case {
        const char* what;
        int pool;
        std::vector<bool> slots;
        int count;
        int placed;          // the first `placed` of the shuffled pool sit on slots 0, 1, ...
        const char* error;   // the start of the logged exception, if any
    };
    // Planets already placed stay on their slots when placement fails. With 4 wanted and slot 1
    // unset, one is placed and an exception logged; with slot 3 unset, three are placed and the
    // log stays empty, so a gap at the very end passes quietly. With 4 wanted for 2 slots, or 3
    // wanted from 2 planets, index 2 fails after two placements.
    const Case cases[] = {
        {"none", 4, {true, true, true, true}, 0, 0, nullptr},
        {"one is not enough", 4, {true, true, true, true}, 1, 0, nullptr},
        {"three of four", 4, {true, true, true, true}, 3, 3, nullptr},
        {"missing slot in the middle", 4, {true, false, true, true}, 4, 1,
         "Exception in Awake of 'Spawner': missing reference"},
        {"missing last slot", 4, {true, true, true, false}, 4, 3, nullptr},
        {"more than the slots", 4, {true, true}, 4, 2,
         "Exception in Awake of 'Spawner': index 2 outside an array of 2"},
        {"more than the pool", 2, {true, true, true}, 3, 2,
         "Exception in Awake of 'Spawner': index 2 outside an array of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness harness;
        PlanetSpawn& spawn = BuildSpawner(c.pool, c.slots, c.count, nullptr);
        // Kept by name, because the shuffle changes which planet an index means.
        std::map<std::string, engine::Vector3> scenePositions;
        for (const auto& planet : spawn.Planets) scenePositions[planet->name] = planet->transform().position();
        harness.Step();
        for (int k = 0; k < spawn.Planets.Length(); ++k) {
            const engine::GameObject& planet = *spawn.Planets[k];
            const engine::Vector3 expected =
                k < c.placed ? engine::Vector3(-100.0f * k, 0.0f, -50.0f) : scenePositions[planet.name];
            EXPECT_EQ(planet.transform().position(), expected) << k;
        }
        if (c.error)
            EXPECT_TRUE(LoggedStartingWith(c.error));
        else
            EXPECT_TRUE(harness.LogLines().empty());
    }
}

TEST(PlanetSpawn, GreysTheMarkersRowAndNeverUndoesIt) {
    engine::Harness harness;
    MapScene scene;  // only its materials
    PlanetSpawn& spawn = engine::GameObject::Create("Spawner").AddComponent<PlanetSpawn>();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            spawn.Planets.push_back(&PlanetObject(PlanetName(row, column), PlanetPosition(row, column), scene.blue));
    spawn.GreyPlanet = scene.grey;
    spawn.Ship = &engine::GameObject::Create("ShipMarker");
    spawn.Ship->transform().SetPosition({0.0f, 60.0f, -100.0f});
    harness.Step();
    // Returns the grey rows in rising order, judged by column 0, and fails the test if column 1
    // differs.
    auto greyRows = [&] {
        std::vector<int> rows;
        for (int row = 0; row < 3; ++row) {
            const bool a = MapScene::IsGrey(MapScene::Planet(row, 0), scene.grey);
            EXPECT_EQ(a, MapScene::IsGrey(MapScene::Planet(row, 1), scene.grey)) << row;
            if (a) rows.push_back(row);
        }
        return rows;
    };
    EXPECT_EQ(greyRows(), std::vector<int>{1});
    // The marker leaves row 1 for row 2 at z = -200: row 2 joins and row 1 stays grey.
    spawn.Ship->transform().SetPosition({0.0f, 60.0f, -200.0f});
    harness.Step();
    EXPECT_EQ(greyRows(), (std::vector<int>{1, 2}));
    spawn.Ship->transform().SetPosition({0.0f, 60.0f, -200.5f});
    harness.Step();
    EXPECT_EQ(greyRows(), (std::vector<int>{1, 2}));  // only an exact z counts
}
