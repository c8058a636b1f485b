#pragma once
// The ship's fuel, food and money, kept class-wide so that every behaviour can
// spend and refill them. One ShipStats in the game scene starts the voyage,
// keeps fuel and food within 0..100, writes the status labels and ends the
// voyage when the fuel is gone or both shipmates are dead.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace starhop {

class ShipStats : public engine::Behaviour {
public:
    inline static int currency = 0;   // dollars; may go negative
    inline static float Fuel = 0.0f;  // percent of a full tank
    inline static float Food = 0.0f;  // percent of full stores

    float FuelChange = 0.0f;  // start level; afterwards mirrors Fuel
    float FoodChange = 0.0f;  // start level
    int intFuel = 0;
    int intFood = 0;
    engine::Ref<engine::Canvas> Lose;
    engine::Ref<engine::Text> FuelText;
    engine::Ref<engine::Text> FoodText;
    engine::Array<engine::Ref<engine::Text>> CurrencyText;

    void Start() override;
    void Update() override;

    void SetTextStats();

private:
    void EndScreen();
};

}  // namespace starhop
