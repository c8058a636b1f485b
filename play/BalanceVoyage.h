#pragma once
// One voyage for the balance report (starhop-balance): the autoplay pilot,
// careful or careless, plays a seeded voyage headless at a difficulty, from
// the main menu to its end, and tells how it went.
#include <cstdint>
#include <string>
#include <vector>

#include "game/voyage/Difficulty.h"
#include "play/DemoPilot.h"

namespace starhop {

struct VoyageCourse {
    struct Supplies {
        int money = 0;
        float fuel = 0.0f, food = 0.0f;
    };

    bool finished = false;  // won or lost; false when the frames ran out first
    bool won = false;
    int hops = 0;              // planets charted
    std::string lostTo;        // "fuel", "crew" or "fuel and crew"; empty unless lost
    // At departure, then as each hop is charted.
    std::vector<Supplies> byHop;
    long frames = 0;
    std::vector<std::string> story;  // the pilot's milestones, each with the ship's state
};

VoyageCourse PlayBalanceVoyage(Difficulty::Level level, DemoPilot::Style style, std::uint64_t seed);

}  // namespace starhop
