#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>

namespace engine::FocusOrder {

namespace {

Vector2 Heading(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0.0f, 1.0f};
        case Direction::Down: return {0.0f, -1.0f};
        case Direction::Left: return {-1.0f, 0.0f};
        case Direction::Right: break;
    }
    return {1.0f, 0.0f};
}

bool Horizontal(Direction direction) { return direction == Direction::Left || direction == Direction::Right; }

// Whether the two rectangles share some of their extent across the heading:
// for Left and Right whether they sit in one row, for Up and Down in one column.
bool Level(const Rect& a, const Rect& b, Direction direction) {
    if (Horizontal(direction)) return a.y < b.y + b.height && b.y < a.y + a.height;
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

}  // namespace

std::size_t Towards(const std::vector<Rect>& rects, std::size_t from, Direction direction) {
    if (from >= rects.size()) return from;
    const Rect& here = rects[from];
    const Vector2 origin = here.center(), heading = Heading(direction);
    const float edge = (Horizontal(direction) ? here.width : here.height) * 0.5f;

    std::size_t best = from;
    float bestCost = 0.0f, bestAside = 0.0f;
    for (std::size_t k = 0; k < rects.size(); ++k) {
        if (k == from) continue;
        const Rect& there = rects[k];
        const Vector2 offset = there.center() - origin;
        const float ahead = offset.x * heading.x + offset.y * heading.y;
        if (ahead <= edge) continue;
        // The gap to cross, and how far off to the side it lies (nothing when
        // the two share a row or column); stepping aside costs double.
        const float theirEdge = (Horizontal(direction) ? there.width : there.height) * 0.5f;
        const float gap = std::max(0.0f, ahead - edge - theirEdge);
        const float aside = Horizontal(direction) ? std::fabs(offset.y) : std::fabs(offset.x);
        const float reach = (Horizontal(direction) ? here.height + there.height : here.width + there.width) * 0.5f;
        // Farther off to the side than ahead is another way, not this one.
        const float off = std::max(0.0f, aside - reach);
        if (off > ahead) continue;
        const float cost = gap + 2.0f * off;
        if (best == from || cost < bestCost || (cost == bestCost && aside < bestAside)) {
            best = k;
            bestCost = cost;
            bestAside = aside;
        }
    }
    if (best != from) return best;

    // Wrap: the one farthest back along its own row or column.
    float farthest = 0.0f;
    for (std::size_t k = 0; k < rects.size(); ++k) {
        if (k == from || !Level(here, rects[k], direction)) continue;
        const Vector2 offset = rects[k].center() - origin;
        const float behind = -(offset.x * heading.x + offset.y * heading.y);
        if (behind > farthest) {
            farthest = behind;
            best = k;
        }
    }
    return best;
}

std::vector<std::size_t> Reading(const std::vector<Rect>& rects) {
    std::vector<std::size_t> byTop(rects.size());
    for (std::size_t k = 0; k < rects.size(); ++k) byTop[k] = k;
    const auto top = [&rects](std::size_t k) { return rects[k].y + rects[k].height; };
    std::stable_sort(byTop.begin(), byTop.end(), [&top](std::size_t a, std::size_t b) { return top(a) > top(b); });

    std::vector<std::size_t> order;
    order.reserve(rects.size());
    std::size_t rowStart = 0;
    while (rowStart < byTop.size()) {
        const Rect& first = rects[byTop[rowStart]];
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < byTop.size() && rects[byTop[rowEnd]].center().y >= first.y) ++rowEnd;
        std::vector<std::size_t> row(byTop.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                     byTop.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        std::stable_sort(row.begin(), row.end(),
                         [&rects](std::size_t a, std::size_t b) { return rects[a].center().x < rects[b].center().x; });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

}  // namespace engine::FocusOrder
