/*
 * Compares the ship's fuel and food with two thresholds every frame, then colours both read-outs
 * and writes one shared warning line. The flags kept from the last frame turn a lasting low level
 * into a single sound.
 */
#include "game/voyage/ResourceWarnings.h"

#include <algorithm>

#include "engine/world/StateRegistry.h"
#include "game/voyage/Palette.h"
#include "game/voyage/ShipStats.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

STARHOP_FIELD(ResourceWarnings, Low);
STARHOP_FIELD(ResourceWarnings, Critical);

engine::Color ResourceWarnings::ColourOf(float level) const {
    // Critical comes first because a level under it is normally under Low too.
    if (level < Critical) return Palette::Danger();
    if (level < Low) return Palette::Caution();
    return Normal;
}

void ResourceWarnings::Update() {
    const bool fuelLow = ShipStats::Fuel < Low, foodLow = ShipStats::Food < Low;
    if ((fuelLow && !fuelLow_) || (foodLow && !foodLow_)) SoundCues::Play("warning");
    fuelLow_ = fuelLow;
    foodLow_ = foodLow;
    FuelText->color = ColourOf(ShipStats::Fuel);
    FoodText->color = ColourOf(ShipStats::Food);
    if (fuelLow && foodLow)
        Warning->text = "Fuel and food are low: buy both at the next store.";
    else if (fuelLow)
        Warning->text = "Fuel is low: buy fuel at the next store, or the ship stops for good.";
    else if (foodLow)
        Warning->text = "Food is low: the crew may fall sick. Buy food, or hunt for crystals.";
    else
        Warning->text = "";
    // A level that is not low counts as 100, so the worse low one sets the colour: by the default
    // thresholds, fuel 8 and food 20 give 8, the danger colour.
    Warning->color = ColourOf(std::min(fuelLow ? ShipStats::Fuel : 100.0f, foodLow ? ShipStats::Food : 100.0f));
}

}  // namespace starhop
