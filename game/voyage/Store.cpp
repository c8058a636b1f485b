#include "game/voyage/Store.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/PlayerNotice.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

// What a saved voyage keeps of each store: its stock, the amounts chosen and
// the prices it drew.
STARHOP_SAVE_FIELD(Store, MaxFuel, 0, 1e6);
STARHOP_SAVE_FIELD(Store, MaxFood, 0, 1e6);
STARHOP_SAVE_FIELD(Store, AmountFuel, 0, 1e6);
STARHOP_SAVE_FIELD(Store, AmountFood, 0, 1e6);
STARHOP_SAVE_FIELD(Store, FuelCost, 0, 1e6);
STARHOP_SAVE_FIELD(Store, FoodCost, 0, 1e6);

STARHOP_FIELD(Store, MaxFuel);
STARHOP_FIELD(Store, MaxFood);
STARHOP_FIELD(Store, AmountFuel);
STARHOP_FIELD(Store, AmountFood);
STARHOP_FIELD(Store, FuelCost);
STARHOP_FIELD(Store, FoodCost);
STARHOP_FIELD(Store, MaxFuelRandom);
STARHOP_FIELD(Store, MinFuelRandom);
STARHOP_FIELD(Store, MaxFoodRandom);
STARHOP_FIELD(Store, MinFoodRandom);
STARHOP_FIELD(Store, stepSize);
STARHOP_FIELD(Store, stepSize2);
STARHOP_FIELD(Store, randomFuel);
STARHOP_FIELD(Store, randomFood);

namespace {

// The draw rounded down to a multiple of the step (toward zero).
int RoundedPrice(int draw, int step, const char* stepName) {
    if (step <= 0) throw std::invalid_argument(std::string("Store.") + stepName + " must be positive");
    return step * (draw / step);
}

// One kind of purchase: refused, silently, only when the money is short.
// The total is worked out in 64 bits so that a large order cannot wrap
// around into an affordable price.
void Buy(int& amount, int cost, int& lastTotal, int& stock, float& level, const std::string& what) {
    const std::int64_t total = static_cast<std::int64_t>(amount) * cost;
    lastTotal = static_cast<int>(total);
    if (ShipStats::currency < total) {
        PlayerNotice::Say("Not enough money: " + std::to_string(amount) + " " + what + " cost $" +
                          std::to_string(total) + ", and the ship has $" + std::to_string(ShipStats::currency) + ".");
        return;
    }
    if (amount == 0) PlayerNotice::Say("Nothing bought: choose how much " + what + " with + first.");
    ShipStats::currency = static_cast<int>(ShipStats::currency - total);
    level += 10.0f * static_cast<float>(amount);
    stock -= amount;
    if (amount > 0) SoundCues::Play("purchase");
    amount = 0;
}

}  // namespace

void Store::Start() {
    GetRadomfoodcost();
    GetRadomfuelcost();
    engine::Log::Write(std::to_string(FoodCost));
    engine::Log::Write(std::to_string(FuelCost));
}

void Store::Update() {
    Statsupdate();
    StartText();
}

int Store::GetRadomfoodcost() {
    randomFuel = engine::Random::Range(MinFuelRandom, MaxFuelRandom);
    FuelCost = RoundedPrice(randomFuel, stepSize, "stepSize");
    return FuelCost;
}

int Store::GetRadomfuelcost() {
    randomFood = engine::Random::Range(MinFoodRandom, MaxFoodRandom);
    FoodCost = RoundedPrice(randomFood, stepSize2, "stepSize2");
    return FoodCost;
}

void Store::Statsupdate() {
    AmountFuelText->text = std::to_string(AmountFuel);
    AmountFoodText->text = std::to_string(AmountFood);
}

void Store::StartText() {
    MaxFoodImage->text = "Store Inventory: " + std::to_string(MaxFood);
    MaxFuelImage->text = "Store Inventory: " + std::to_string(MaxFuel);
    FuelCostText->text = "Price: $" + std::to_string(FuelCost);
    FoodCostText->text = "Price: $" + std::to_string(FoodCost);
}

// Never more units than the stock holds, never fewer than none.
void Store::AmountFuelChangeUp() {
    if (AmountFuel < MaxFuel) ++AmountFuel;
}

void Store::AmountFuelChangeDown() {
    if (AmountFuel >= 1) --AmountFuel;
}

void Store::AmountFoodChangeUp() {
    if (AmountFood < MaxFood) ++AmountFood;
}

void Store::AmountFoodChangeDown() {
    if (AmountFood >= 1) --AmountFood;
}

void Store::BuyFuel() { Buy(AmountFuel, FuelCost, newFuelAmount, MaxFuel, ShipStats::Fuel, "fuel"); }

void Store::BuyFood() { Buy(AmountFood, FoodCost, newFoodAmount, MaxFood, ShipStats::Food, "food"); }

}  // namespace starhop
