// The voyage's balance, played out: a careful player (topping the tanks up,
// curing the sick, dodging, hunting) reaches the tenth planet, a careless one
// (buying nothing, dodging nothing, declining every hunt) runs dry before it.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"
#include "play/DemoPilot.h"
#include "scenes/builders/Scenes.h"
#include "scenes/content/Tuning.h"

namespace starhop {
namespace {

DemoPilot Play(DemoPilot::Style style, std::uint64_t seed) {
    engine::Harness harness(1280, 720, seed);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    DemoPilot pilot(style);
    // Far more frames than a voyage takes.
    for (int frame = 0; frame < 60 * 60 * 15 && !pilot.finished(); ++frame) {
        pilot.BeforeFrame();
        harness.Step(1);
        pilot.AfterFrame();
    }
    for (const std::string& line : harness.LogLines())
        if (line.rfind("Exception", 0) == 0) ADD_FAILURE() << line;
    return pilot;
}

std::string Story(const DemoPilot& pilot) {
    std::string story;
    for (const DemoPilot::Milestone& milestone : pilot.milestones()) story += "\n  " + milestone.line;
    return story;
}

class FairnessTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FairnessTest, ACarefulPlayerReachesTheTenthPlanet) {
    const DemoPilot pilot = Play(DemoPilot::Style::Careful, GetParam());
    EXPECT_TRUE(pilot.won()) << Story(pilot);
    EXPECT_EQ(pilot.hops(), tuning::kHops);
}

TEST_P(FairnessTest, ACarelessPlayerRunsDryBeforeIt) {
    const DemoPilot pilot = Play(DemoPilot::Style::Careless, GetParam());
    EXPECT_TRUE(pilot.finished()) << Story(pilot);
    EXPECT_FALSE(pilot.won()) << Story(pilot);
    EXPECT_LT(pilot.hops(), tuning::kHops) << Story(pilot);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FairnessTest, ::testing::Values(11, 12, 13));

}  // namespace
}  // namespace starhop
