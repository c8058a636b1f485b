#pragma once
// What a map planet holds, shown before the player commits to it and dealt to
// the stops of the leg that ends there: its name, its kind of stop and its
// store's stock and price bounds.
#include <string>

#include "engine/world/Behaviour.h"

namespace starhop {

struct PlanetTerms {
    // Depot: a plain store. Trader: a shop-keeper to talk to. Hunting: a
    // small store and a hunting ground. Danger: big, cheap stock behind a
    // hazard on the way in.
    enum class Kind { Depot, Trader, Hunting, Danger };

    std::string name;
    Kind kind = Kind::Depot;
    int fuelStock = 0, foodStock = 0;        // units of 10 percent points
    int minFuelPrice = 0, maxFuelPrice = 0;  // dollars a unit, the maximum excluded
    int minFoodPrice = 0, maxFoodPrice = 0;
};

// The kind as the map's note names it.
const char* KindName(PlanetTerms::Kind kind);
// The note the map shows for a chosen planet: name, kind, stock and prices
// (in steps of `step` dollars, as the store draws them, scaled by `priceScale`).
std::string ProfileLine(const PlanetTerms& terms, int step, float priceScale);

class PlanetProfile : public engine::Behaviour {
public:
    PlanetTerms Terms;
};

}  // namespace starhop
