#pragma once
// A fuel and food store screen: prices drawn once when it starts, amounts
// picked with up and down buttons within the stock, a purchase per kind.
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace starhop {

class Store : public engine::Behaviour {
public:
    int MaxFuel = 0;  // units in stock
    int MaxFood = 0;
    int AmountFuel = 0;  // units chosen for the next purchase
    int AmountFood = 0;
    int FuelCost = 0;  // dollars per unit
    int FoodCost = 0;
    int MaxFuelRandom = 0;  // price draw bounds, the maximum excluded
    int MinFuelRandom = 0;
    int MaxFoodRandom = 0;
    int MinFoodRandom = 0;

private:
    int newFuelAmount = 0;  // total price of the last purchase attempt
    int newFoodAmount = 0;

public:
    int stepSize = 5;  // the fuel price is a multiple of this
    int stepSize2 = 5; // the food price is a multiple of this
    int randomFuel = 0;  // the raw price draws
    int randomFood = 0;
    engine::Ref<engine::Text> MaxFuelImage;
    engine::Ref<engine::Text> MaxFoodImage;
    engine::Ref<engine::Text> AmountFuelText;
    engine::Ref<engine::Text> AmountFoodText;
    engine::Ref<engine::Text> FuelCostText;
    engine::Ref<engine::Text> FoodCostText;

    void Start() override;
    void Update() override;

    void AmountFuelChangeUp();
    void AmountFuelChangeDown();
    void AmountFoodChangeUp();
    void AmountFoodChangeDown();
    void BuyFuel();
    void BuyFood();

private:
    // The names are crossed over: the first draws the fuel price, the second
    // the food price.
    int GetRadomfoodcost();
    int GetRadomfuelcost();
    void Statsupdate();
    void StartText();
};

}  // namespace starhop
