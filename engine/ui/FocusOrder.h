#pragma once
// Where a menu focus goes among buttons laid out on a screen, from their
// rectangles alone (pixels, origin at the bottom left), so the order can be
// checked on a drawing of boxes.
#include <cstddef>
#include <vector>

#include "engine/graphics/Camera.h"

namespace engine::FocusOrder {

enum class Direction { Up, Down, Left, Right };

// The rectangle an arrow moves the focus to from `from`: of those whose
// centre lies beyond `from`'s edge that way and no farther off to the side
// than ahead, the nearest, where a step off its row or column counts double;
// of equals, the most nearly straight ahead.
// With none, the focus wraps to the far end of its own row (Left, Right) or
// column (Up, Down); with none there either, it stays.
std::size_t Towards(const std::vector<Rect>& rects, std::size_t from, Direction direction);

// Reading order: rows from the top down, each from left to right. A row is
// what lies level with its topmost member's centre.
std::vector<std::size_t> Reading(const std::vector<Rect>& rects);

}  // namespace engine::FocusOrder
