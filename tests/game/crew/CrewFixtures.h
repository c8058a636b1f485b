#pragma once
// Small scenes for the crew behaviours, the ship's stores they start from,
// and a fresh start between the cases of one test (between tests, the new
// harness resets the class-wide state).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/voyage/ShipStats.h"

namespace starhop::testing {

// Within one harness, the pharmacy is the one way to clear a shipmate's
// class-wide sickness.
template <class Mate>
void CureClassWide() {
    const float food = ShipStats::Food;
    const int money = ShipStats::currency;
    ShipStats::Food = 0.0f;
    ShipStats::currency = 0;
    Mate().GetHealthy();
    ShipStats::Food = food;
    ShipStats::currency = money;
}

// Plenty of food and money, so that nothing starves or is refused unless a
// test says so.
inline void StockTheShip() {
    ShipStats::Food = 100.0f;
    ShipStats::currency = 1000;
}

// Between the cases of one test: the ship stocked, both shipmates alive and well.
inline void ResetCrewState() {
    StockTheShip();
    ShipmatesStats1::Dead = false;
    ShipmatesStats2::Dead = false;
    CureClassWide<ShipmatesStats1>();
    CureClassWide<ShipmatesStats2>();
}

// A shipmate on object `name` with two name labels and two condition labels,
// a hunger threshold of 20 % food, feelings rolls in [1, 10), death rolls
// that never kill ([0, 1)), and a pharmacy at 20 food and 50 dollars.
template <class Mate>
Mate& BuildMate(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    Mate& mate = object.AddComponent<Mate>();
    for (const char* suffix : {" Name A", " Name B"})
        mate.ShipmateName.push_back(engine::GameObject::Create(name + suffix).AddComponent<engine::Text>());
    for (const char* suffix : {" Health A", " Health B"})
        mate.Healthtext.push_back(engine::GameObject::Create(name + suffix).AddComponent<engine::Text>());
    mate.DeadText = "Dead";
    mate.HealthyText = "Healthy";
    mate.Fine = "Fine";
    mate.Sickness = "Sick";
    mate.ShipmateHealth = 100;
    mate.FoodCount = 10;
    mate.MaxSicknessDeath = 1;
    mate.FoodtoCauseSickness = 20;
    mate.PharmacyCostofFood = 20;
    mate.PharmacyCostofCurrency = 50;
    return mate;
}

// A seed whose first draw from [min, max) is `wanted`.
inline std::uint64_t SeedForFirstDraw(int min, int max, int wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(min, max) == wanted) return seed;
    }
}

// Log lines written from `from` on.
inline std::vector<std::string> LinesSince(std::size_t from) {
    const auto& lines = engine::Log::Lines();
    return {lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end()};
}

}  // namespace starhop::testing
