#pragma once
// Where a hint may sit beside the thing it points at, best first: above it,
// below it, to its right, to its left. Above and below, centred on it, then
// leaning right and left from its centre, then slid along beside the other
// controls in the way, then lifted (or lowered) past them; to either side,
// centred on it, then slid up or down past them. Each place is kept inside
// the screen, and offered only where the hint fits there whole, over neither
// its target nor any of the obstacles (the other controls on screen), and
// the nearer to where it would sit unhindered the better.
#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"

namespace starhop {

// `target`, `screen` and `obstacles` in one unit (pixels, say); `size` is the
// hint's in the same unit, `gap` the room left between hint and target.
std::vector<engine::Rect> HintPlaces(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen,
                                     float gap, const std::vector<engine::Rect>& obstacles = {});

// The best place for the first of `shapes` (the hint's sizes, best first: its
// words on the widest bubble, then wrapped into narrower, taller ones) that
// has a place clear of every obstacle; nothing when none has.
std::optional<engine::Rect> PlaceHintClear(const engine::Rect& target, const std::vector<engine::Vector2>& shapes,
                                           const engine::Rect& screen, float gap,
                                           const std::vector<engine::Rect>& obstacles);

}  // namespace starhop
