/*
 * Adds up points for a finished voyage in whole numbers and scales the sum by the percent of its
 * difficulty.
 */
#include "game/record/VoyageScore.h"

#include <algorithm>
#include <cstdint>

#include "game/voyage/Difficulty.h"

namespace starhop {

int VoyageScore::PercentFor(const std::string& difficulty) {
    // A name that is not known scores as Standard.
    switch (Difficulty::FromName(difficulty).value_or(Difficulty::Level::Standard)) {
        case Difficulty::Level::Relaxed: return 75;
        case Difficulty::Level::Standard: return 100;
        case Difficulty::Level::Hard: return 150;
    }
    return 100;
}

// Won with 10 hops, both shipmates alive, 42 dollars, "a3", "h5" and "d1" on Hard: 1000 + 500 +
// 300 + 10 + 40 + 25 + 50 = 1925, and 1925 * 150 / 100 gives 2887, the half dropped.
int VoyageScore::Of(const VoyageSummary& voyage) {
    std::int64_t points = static_cast<std::int64_t>(kPerHop) * voyage.hops;
    if (voyage.won) points += kArrival;
    for (const ShipmateFate& mate : voyage.crew)
        if (mate.alive) points += kPerShipmateAlive;
    // A debt counts as nothing rather than taking points away.
    points += std::max(0, voyage.moneyLeft) / kMoneyPerPoint;
    for (const MiniGameResult& result : voyage.games) {
        switch (result.game) {
            case MiniGameResult::Game::Asteroids:
                points += static_cast<std::int64_t>(kPerAsteroidHitSpared) * std::max(0, kAsteroidsClean - result.value);
                break;
            case MiniGameResult::Game::Hunting: points += static_cast<std::int64_t>(kPerCrystal) * result.value; break;
            case MiniGameResult::Game::Drone: points += kPerDroneDowned * (result.value > 0 ? 1 : 0); break;
        }
    }
    const std::int64_t scaled = points * PercentFor(voyage.difficulty) / 100;
    // The upper bound is the highest score FromJson reads back.
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, 1'000'000'000));
}

}  // namespace starhop
