#pragma once
// The score of a finished voyage: how far the ship got, whether it arrived,
// who is still aboard, what was left in the purse and how the mini-games
// went, scaled by the difficulty. docs/score.md gives the formula and why.
#include "game/record/VoyageSummary.h"

namespace starhop {

class VoyageScore {
public:
    static constexpr int kPerHop = 100;
    static constexpr int kArrival = 500;
    static constexpr int kPerShipmateAlive = 150;
    static constexpr int kMoneyPerPoint = 4;           // dollars for a point, of what is left
    static constexpr int kAsteroidsClean = 7;          // hits below this score, 10 a hit spared
    static constexpr int kPerAsteroidHitSpared = 10;
    static constexpr int kPerCrystal = 5;
    static constexpr int kPerDroneDowned = 50;

    // The percent of the sum a difficulty gives: Relaxed 75, Standard 100, Hard 150.
    static int PercentFor(const std::string& difficulty);
    static int Of(const VoyageSummary& voyage);
};

}  // namespace starhop
