#pragma once
// The colour every face of a planet is drawn in.
#include "engine/core/Math.h"

namespace starhop {

struct ColourSettings {
    engine::Color planetColour;  // (0, 0, 0, 0) unless the settings file sets it
};

}  // namespace starhop
