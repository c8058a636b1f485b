#pragma once
// Where a hint may sit beside the thing it points at, best first: above it,
// below it, to its right, to its left; above and below centred on it, then
// leaning right and left from its centre, beside it centred; each kept inside
// the screen, and only where it fits there whole. A hint never covers its
// target.
#include <vector>

#include "engine/graphics/Camera.h"

namespace starhop {

// `target` and `screen` in one unit (pixels, say); `size` is the hint's in
// the same unit, `gap` the room left between hint and target.
std::vector<engine::Rect> HintPlaces(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen,
                                     float gap);

// The best of them; when none fits whole, the side with the most room, kept
// on screen as far as it goes.
engine::Rect PlaceHint(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen, float gap);

}  // namespace starhop
