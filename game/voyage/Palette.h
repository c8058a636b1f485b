#pragma once
// The colours that carry meaning (a shipmate's condition, a warning), in the
// game's own palette or, when the player asks for it, one that eyes blind to
// red and green tell apart: sky blue, yellow and vermilion.
#include "engine/core/Math.h"

namespace starhop {

struct Palette {
    static engine::Color Good();     // healthy; a full tank
    static engine::Color Caution();  // fine; running low
    static engine::Color Danger();   // sick, dead; nearly empty

    // The colour that stands for what `colour` stands for in the palette
    // chosen now: a meaning colour of either palette becomes this palette's,
    // any other colour is returned as it is.
    static engine::Color InPresentPalette(engine::Color colour);
};

}  // namespace starhop
