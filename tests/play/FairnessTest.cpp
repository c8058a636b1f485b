// The voyage's balance, played out on a few seeds (the whole report is
// scripts/balance.sh): a careful player (reading the map, topping the tanks
// up, curing the sick, dodging, hunting) reaches the tenth planet on
// Standard; a careless one (forgetting stores, buying a little fuel late and
// no food, dodging nothing, declining every hunt) loses at least half its
// voyages.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "play/BalanceVoyage.h"
#include "scenes/content/Tuning.h"

namespace starhop {
namespace {

using Level = Difficulty::Level;
using Style = DemoPilot::Style;

// A balance voyage, played without a fault logged on the way.
VoyageCourse Play(Level level, Style style, std::uint64_t seed) {
    const VoyageCourse course = PlayBalanceVoyage(level, style, seed);
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind("Exception", 0) == 0) ADD_FAILURE() << "seed " << seed << ": " << line;
    return course;
}

std::string Story(const VoyageCourse& course) {
    std::string story;
    for (const std::string& line : course.story) story += "\n  " + line;
    return story;
}

class FairnessTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FairnessTest, ACarefulPlayerReachesTheTenthPlanet) {
    const VoyageCourse course = Play(Level::Standard, Style::Careful, GetParam());
    EXPECT_TRUE(course.won) << Story(course);
    EXPECT_EQ(course.hops, tuning::kHops);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FairnessTest, ::testing::Values(11, 12, 13));

TEST(Fairness, ACarelessPlayerLosesAtLeastHalfItsVoyages) {
    int lost = 0, played = 0;
    std::string stories;
    for (std::uint64_t seed : {11, 12, 13, 14}) {
        const VoyageCourse course = Play(Level::Standard, Style::Careless, seed);
        EXPECT_TRUE(course.finished) << "seed " << seed << Story(course);
        ++played;
        if (course.won) continue;
        ++lost;
        EXPECT_FALSE(course.lostTo.empty());  // the tanks dry, or the whole crew gone
        stories += "\nseed " + std::to_string(seed) + ", lost to " + course.lostTo + Story(course);
    }
    EXPECT_GE(2 * lost, played) << stories;
}

}  // namespace
}  // namespace starhop
