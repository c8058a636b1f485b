#pragma once
// Warns of a low tank or low stores: the read-out turns the caution colour
// below Low and the danger colour below Critical, a warning line says what
// to do, and a warning sounds each time a level falls below Low.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class ResourceWarnings : public engine::Behaviour {
public:
    engine::Ref<engine::Text> FuelText;
    engine::Ref<engine::Text> FoodText;
    engine::Ref<engine::Text> Warning;  // empty while nothing is low
    float Low = 25.0f;                  // percent
    float Critical = 10.0f;
    engine::Color Normal = engine::Color::white();

    void Update() override;

    // The colour a read-out of `level` takes.
    engine::Color ColourOf(float level) const;

private:
    bool fuelLow_ = false, foodLow_ = false;
};

}  // namespace starhop
