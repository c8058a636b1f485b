#include "game/voyage/ShipStats.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "game/voyage/CrewDeaths.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_RESET(ShipStats, currency);
STARHOP_RESET(ShipStats, Fuel);
STARHOP_RESET(ShipStats, Food);
// Fuel and food may overshoot 0..100 within a frame, before the next clamp.
STARHOP_SAVE(ShipStats, currency, -1e7, 1e7);
STARHOP_SAVE(ShipStats, Fuel, -20, 120);
STARHOP_SAVE(ShipStats, Food, -20, 120);
STARHOP_STATE(ShipStats, currency);
STARHOP_STATE(ShipStats, Fuel);
STARHOP_STATE(ShipStats, Food);
STARHOP_FIELD(ShipStats, FuelChange);
STARHOP_FIELD(ShipStats, FoodChange);
STARHOP_FIELD(ShipStats, intFuel);
STARHOP_FIELD(ShipStats, intFood);

namespace {

// Truncation toward zero for the read-outs. The labels are written before the
// clamp, so a level far outside 0..100 (or NaN) must not reach a plain cast.
int Truncated(float level) {
    if (std::isnan(level)) return 0;
    if (level >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (level <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(level);
}

// A read-out in whole percent, truncated, except that a level above 0 but
// below 1 reads "<1%": "0%" on a tank the ship still flies on reads as empty.
std::string Percent(float level, int truncated) {
    if (truncated == 0 && level > 0.0f) return "<1%";
    return std::to_string(truncated) + "%";
}

}  // namespace

void ShipStats::Start() {
    Fuel = FuelChange;
    Food = FoodChange;
    currency = 600;
    FuelText->text = engine::FormatFloat(Fuel);
    Lose->enabled = false;
    // Also lifts a freeze left over from a lost voyage.
    engine::Time::timeScale = 1.0f;
}

void ShipStats::Update() {
    // The labels show this frame's values before the clamp.
    SetTextStats();
    if (Fuel > 100.0f) Fuel = 100.0f;
    if (Food > 100.0f) Food = 100.0f;
    if (Fuel <= 0.0f) {
        Fuel = 0.0f;
        EndScreen();
    }
    if (Food < 0.0f) Food = 0.0f;
    if (CrewDeaths::Both()) EndScreen();
}

void ShipStats::SetTextStats() {
    FuelChange = Fuel;
    intFuel = Truncated(Fuel);
    intFood = Truncated(Food);
    FuelText->text = Percent(Fuel, intFuel);
    FoodText->text = Percent(Food, intFood);
    const std::string money = "$" + std::to_string(currency);
    for (int k = 0; k < CurrencyText.Length(); ++k) CurrencyText[k]->text = money;
}

void ShipStats::EndScreen() {
    Lose->enabled = true;
    MovingSpeed::Stoponplanet = false;
    engine::Time::timeScale = 0.0f;
}

}  // namespace starhop
