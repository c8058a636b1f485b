/*
 * Builds the two-line note for a planet, with each price range worked out by PriceSpan from the
 * raw bounds, the price scale and the step.
 */
#include "game/starmap/PlanetProfile.h"

#include <algorithm>

namespace starhop {

const char* KindName(PlanetTerms::Kind kind) {
    switch (kind) {
        case PlanetTerms::Kind::Depot: return "Supply depot";
        case PlanetTerms::Kind::Trader: return "Shop-keeper";
        case PlanetTerms::Kind::Hunting: return "Hunting ground";
        case PlanetTerms::Kind::Danger: return "Danger: a hazard on the way in";
    }
    // Reached only by a value outside the enum.
    return "";
}

namespace {

// The cheapest and dearest price a store can draw from [min, max).
std::string PriceSpan(int min, int max, int step, float scale) {
    const int low = static_cast<int>(static_cast<float>(min) * scale);
    // The maximum is excluded, hence the minus one; std::max keeps the span from running backwards
    // when both bounds are equal.
    const int high = std::max(low, static_cast<int>(static_cast<float>(max) * scale) - 1);
    // Rounds down to a multiple of step; a step of zero or less leaves the price alone and avoids
    // a division by zero. Bounds 10 and 20 at scale 1.6 give 16 and 31, which a step of 5 turns
    // into "$15-30".
    auto floor = [step](int price) { return step > 0 ? step * (price / step) : price; };
    const int a = floor(low), b = floor(high);
    return a == b ? "$" + std::to_string(a) : "$" + std::to_string(a) + "-" + std::to_string(b);
}

}  // namespace

std::string ProfileLine(const PlanetTerms& terms, int step, float priceScale) {
    return terms.name + "  -  " + KindName(terms.kind) + "\nFuel " + std::to_string(terms.fuelStock) + " at " +
           PriceSpan(terms.minFuelPrice, terms.maxFuelPrice, step, priceScale) + "   Food " +
           std::to_string(terms.foodStock) + " at " +
           PriceSpan(terms.minFoodPrice, terms.maxFoodPrice, step, priceScale);
}

}  // namespace starhop
