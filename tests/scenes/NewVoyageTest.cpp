// A new voyage in the same run starts from the state the first one started
// from: every class-wide field of the crew, the ship, the map and the rest is
// read through the state registry (what dumps and scripts see) and compared.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ShipStats.h"
#include "scenes/builders/Scenes.h"

namespace starhop {
namespace {

std::map<std::string, engine::StateValue> ClassWideState() {
    std::map<std::string, engine::StateValue> state;
    for (const auto& [path, get] : engine::StateRegistry::Statics()) state[path] = get();
    return state;
}

TEST(NewVoyage, StartsCleanWhateverTheLastOneLeftBehind) {
    engine::Harness harness(1280, 720, 1);
    RegisterGameScenes();
    harness.LoadScene("Program");
    harness.Step(3);
    const auto fresh = ClassWideState();

    // What a voyage may leave: a sick crew (one of them dead), little fuel,
    // debt, a ship under way, a map that takes no presses.
    engine::GameObject::Find("First Shipmate")->RequireComponent<ShipmatesStats1>().BeingSick();
    auto& second = engine::GameObject::Find("Second Shipmate")->RequireComponent<ShipmatesStats2>();
    second.BeingSick();
    second.BeingDead();
    ShipStats::Fuel = 3.0f;
    ShipStats::currency = -40;
    MovingSpeed::Shipmoving = true;
    harness.Step(2);
    ASSERT_NE(ClassWideState(), fresh);

    harness.LoadScene("Main Menu");
    harness.Step(3);
    harness.LoadScene("Program");
    harness.Step(3);
    const auto again = ClassWideState();
    for (const auto& [path, value] : fresh) EXPECT_EQ(again.at(path), value) << path;
    EXPECT_FALSE(ShipmatesStats1::IsSick());
    EXPECT_FALSE(ShipmatesStats2::IsSick());
}

}  // namespace
}  // namespace starhop
