#pragma once
// The shape of a planet: the radius of its undisplaced sphere and its noise
// layers, in evaluation order. Saved as a planet settings file (see
// PlanetSettingsFile).
#include "engine/core/Array.h"
#include "game/planets/NoiseLayer.h"

namespace starhop {

struct ShapeSettings {
    float planetRadius = 1;
    engine::Array<NoiseLayer> noiseLayers;
};

}  // namespace starhop
