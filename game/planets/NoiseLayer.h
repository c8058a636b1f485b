#pragma once
// One layer of a planet's surface: whether it counts, whether the first
// layer masks it, and how its filter is built.
#include "game/planets/NoiseSettings.h"

namespace starhop {

struct NoiseLayer {
    bool enabled = true;
    bool useFirstLayerAsMask = false;
    NoiseSettings noiseSettings;
};

}  // namespace starhop
