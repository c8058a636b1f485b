/*
 * Checks a store from the drawing of its prices to the purchase. Start draws a fuel and a food
 * price, rounds each down to its step and logs them, so bounds and steps must be set before the
 * first harness step. The up and down methods then choose an amount within the stock, and buying
 * moves money, level, stock and choice together or not at all. Labels catch up only when a frame
 * runs. Money and levels are the class-wide ones of ShipStats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/headless/Harness.h"
#include "game/voyage/Store.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// Supplies the labels and leaves bounds, steps and stock at the component's own defaults, for the
// caller to change before the first step.
Store& BuildStore() {
    Store& store = engine::GameObject::Create("Store").AddComponent<Store>();
    store.MaxFuelImage = Label("MaxFuelImage");
    store.MaxFoodImage = Label("MaxFoodImage");
    store.AmountFuelText = Label("AmountFuelText");
    store.AmountFoodText = Label("AmountFoodText");
    store.FuelCostText = Label("FuelCostText");
    store.FoodCostText = Label("FoodCostText");
    return store;
}

// A store whose prices are fixed by one-value draw bounds.
Store& BuildPricedStore(int fuelPrice, int foodPrice, int fuelStock, int foodStock) {
    Store& store = BuildStore();
    // The upper bound is exclusive: a price of 37 gives the bounds 37 and 38, and only 37 can be
    // drawn.
    store.MinFuelRandom = fuelPrice;
    store.MaxFuelRandom = fuelPrice + 1;
    store.MinFoodRandom = foodPrice;
    store.MaxFoodRandom = foodPrice + 1;
    store.MaxFuel = fuelStock;
    store.MaxFood = foodStock;
    return store;
}

std::string TextOf(const engine::Ref<engine::Text>& label) { return label->text; }

}  // namespace

TEST(Store, PricesAreRoundedDownToTheStepAndLoggedFoodFirst) {
    struct Case {
        int fuelDraw, fuelStep, foodDraw, foodStep;
        int fuelPrice, foodPrice;
    };
    const Case cases[] = {
        {37, 5, 4, 5, 35, 0},     // a draw under the step is free
        {40, 5, 12, 4, 40, 12},   // multiples stay as they are
        {99, 10, 23, 7, 90, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuelDraw);
        engine::Harness harness;
        Store& store = BuildPricedStore(c.fuelDraw, c.foodDraw, 0, 0);
        store.stepSize = c.fuelStep;
        store.stepSize2 = c.foodStep;
        harness.Step();
        // The raw draw is kept beside the rounded price: a draw of 99 with step 10 leaves
        // randomFuel at 99 and FuelCost at 90.
        EXPECT_EQ(store.randomFuel, c.fuelDraw);
        EXPECT_EQ(store.randomFood, c.foodDraw);
        EXPECT_EQ(store.FuelCost, c.fuelPrice);
        EXPECT_EQ(store.FoodCost, c.foodPrice);
        // Compares the whole log, so these two lines must be the only ones, with food ahead of
        // fuel although fuel is drawn first.
        EXPECT_EQ(harness.LogLines(),
                  (std::vector<std::string>{std::to_string(c.foodPrice), std::to_string(c.fuelPrice)}));
        EXPECT_EQ(TextOf(store.FuelCostText), "Price: $" + std::to_string(c.fuelPrice));
        EXPECT_EQ(TextOf(store.FoodCostText), "Price: $" + std::to_string(c.foodPrice));
    }
}

// The fuel price is drawn first, then the food price: with one seed a store
// sets the same prices on every run, whatever else the voyage draws later.
TEST(Store, FuelPriceIsDrawnBeforeFoodPrice) {
    const std::uint64_t seed = 7;
    engine::Random::InitState(seed);
    const int first = engine::Random::Range(0, 1000);
    const int second = engine::Random::Range(2000, 3000);
    // Taking off the lower bound of 2000 makes the two draws comparable. Were they equal, drawing
    // in the wrong order would give the same prices and the test could not notice.
    ASSERT_NE(first, second - 2000) << "the seed must tell the two orders apart";

    engine::Harness harness;
    Store& store = BuildStore();
    store.MinFuelRandom = 0;
    store.MaxFuelRandom = 1000;
    store.MinFoodRandom = 2000;
    store.MaxFoodRandom = 3000;
    store.stepSize = store.stepSize2 = 1;
    // Seeded again after the harness and the store are built, so that the draws in Start begin at
    // the same point of the sequence as the two above.
    engine::Random::InitState(seed);
    harness.Step();
    EXPECT_EQ(store.randomFuel, first);
    EXPECT_EQ(store.randomFood, second);
}

TEST(Store, StepSizeOfZeroIsReportedInsteadOfDividing) {
    engine::Harness harness;
    Store& store = BuildPricedStore(37, 12, 0, 0);
    store.stepSize2 = 0;
    harness.Step();
    EXPECT_TRUE(harness.Logged("Exception in Start of 'Store': Store.stepSize2 must be positive"));
    // Fuel is priced before the food step is checked, so its price, 37 rounded down to 35, stands
    // although Start was cut short.
    EXPECT_EQ(store.FuelCost, 35);
}

TEST(Store, ChosenAmountStaysWithinTheStock) {
    engine::Harness harness;
    Store& store = BuildPricedStore(10, 10, 2, 1);
    harness.Step();
    // Three presses against a stock of 2 and 1: those beyond the stock change nothing.
    for (int k = 0; k < 3; ++k) store.AmountFuelChangeUp(), store.AmountFoodChangeUp();
    EXPECT_EQ(store.AmountFuel, 2);
    EXPECT_EQ(store.AmountFood, 1);
    harness.Step();
    EXPECT_EQ(TextOf(store.AmountFuelText), "2");
    EXPECT_EQ(TextOf(store.AmountFoodText), "1");
    // Choosing does not take from the stock, so the label still says 2; only a purchase lowers it.
    EXPECT_EQ(TextOf(store.MaxFuelImage), "Store Inventory: 2");
    // Down stops at 0 in the same way, so the third press from 2 and the last two from 1 are
    // without effect.
    for (int k = 0; k < 3; ++k) store.AmountFuelChangeDown(), store.AmountFoodChangeDown();
    EXPECT_EQ(store.AmountFuel, 0);
    EXPECT_EQ(store.AmountFood, 0);
}

// Exactly enough money buys; a dollar short is refused and changes nothing.
TEST(Store, PurchaseNeedsTheWholePrice) {
    // Lets one test body drive both goods. The level is an ordinary pointer because ShipStats
    // keeps it class-wide, while stock and amount are member pointers that need a Store to be
    // read.
    struct Kind {
        const char* what;
        void (Store::*up)();
        void (Store::*buy)();
        float* level;
        int Store::*stock;
        int Store::*amount;
    };
    const Kind kinds[] = {
        {"fuel", &Store::AmountFuelChangeUp, &Store::BuyFuel, &ShipStats::Fuel, &Store::MaxFuel, &Store::AmountFuel},
        {"food", &Store::AmountFoodChangeUp, &Store::BuyFood, &ShipStats::Food, &Store::MaxFood, &Store::AmountFood},
    };
    struct Case {
        int money;
        bool bought;
    };
    for (const Kind& kind : kinds) {
        // Three units at $35 cost $105: 105 is just enough, 104 is refused and 500 leaves 395.
        for (const Case c : {Case{105, true}, Case{104, false}, Case{500, true}}) {
            SCOPED_TRACE(std::string(kind.what) + " with $" + std::to_string(c.money));
            engine::Harness harness;
            Store& store = BuildPricedStore(35, 35, 5, 5);
            harness.Step();
            ShipStats::currency = c.money;
            ShipStats::Fuel = ShipStats::Food = 80.0f;
            for (int k = 0; k < 3; ++k) (store.*kind.up)();
            (store.*kind.buy)();
            EXPECT_EQ(ShipStats::currency, c.bought ? c.money - 105 : c.money);
            // Each unit adds 10, so three lift 80 to 110. The surplus is still there to read
            // because this scene has no status display to cut it.
            EXPECT_EQ(*kind.level, c.bought ? 110.0f : 80.0f);  // not capped here
            EXPECT_EQ(store.*kind.stock, c.bought ? 2 : 5);
            EXPECT_EQ(store.*kind.amount, c.bought ? 0 : 3);  // a refusal keeps the choice
        }
    }
}

TEST(Store, StatusCutsTheSurplusAndTheStockLabelFollows) {
    engine::Harness harness;
    BuildStatus(80.0f, 50.0f);
    Store& store = BuildPricedStore(35, 5, 5, 5);
    harness.Step();
    // Set after the first step, because the status display's Start puts the money at 600. It is
    // exactly the price of three units at $35.
    ShipStats::currency = 105;
    for (int k = 0; k < 3; ++k) store.AmountFuelChangeUp();
    store.BuyFuel();
    store.BuyFood();  // nothing chosen: free, changes nothing
    EXPECT_EQ(ShipStats::Food, 50.0f);
    harness.Step();
    // The purchase brought fuel to 110 and the status display cut it to 100 in this frame. The
    // surplus is paid for all the same: the money stays at 0.
    EXPECT_EQ(ShipStats::Fuel, 100.0f);
    EXPECT_EQ(ShipStats::currency, 0);
    EXPECT_EQ(TextOf(store.MaxFuelImage), "Store Inventory: 2");
    EXPECT_EQ(TextOf(store.AmountFuelText), "0");
}
