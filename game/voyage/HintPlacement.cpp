#include "game/voyage/HintPlacement.h"

#include <algorithm>

namespace starhop {

namespace {

// `start` of a span `length` long, centred on `centre` and kept within
// [low, high] where it fits.
float CentredWithin(float centre, float length, float low, float high) {
    return std::clamp(centre - length * 0.5f, low, std::max(low, high - length));
}

struct Room {
    float above, below, left, right;
};

Room RoomAround(const engine::Rect& target, const engine::Rect& screen, float gap) {
    return {screen.y + screen.height - (target.y + target.height) - gap, target.y - screen.y - gap,
            target.x - screen.x - gap, screen.x + screen.width - (target.x + target.width) - gap};
}

}  // namespace

std::vector<engine::Rect> HintPlaces(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen,
                                     float gap) {
    const Room room = RoomAround(target, screen, gap);
    const float x = CentredWithin(target.x + target.width * 0.5f, size.x, screen.x, screen.x + screen.width);
    const float y = CentredWithin(target.y + target.height * 0.5f, size.y, screen.y, screen.y + screen.height);
    const bool wide = size.x <= screen.width, tall = size.y <= screen.height;
    // Above or below: centred on the target, then leaning right from its
    // centre, then leaning left to it.
    const float centre = target.x + target.width * 0.5f;
    const float xs[] = {x, CentredWithin(centre + size.x * 0.5f, size.x, screen.x, screen.x + screen.width),
                        CentredWithin(centre - size.x * 0.5f, size.x, screen.x, screen.x + screen.width)};
    std::vector<engine::Rect> places;
    const auto across = [&](float y) {
        for (float at : xs)
            if (std::none_of(places.begin(), places.end(),
                             [&](const engine::Rect& p) { return p.x == at && p.y == y; }))
                places.push_back({at, y, size.x, size.y});
    };
    if (wide && room.above >= size.y) across(target.y + target.height + gap);
    if (wide && room.below >= size.y) across(target.y - gap - size.y);
    if (tall && room.right >= size.x) places.push_back({target.x + target.width + gap, y, size.x, size.y});
    if (tall && room.left >= size.x) places.push_back({target.x - gap - size.x, y, size.x, size.y});
    return places;
}

engine::Rect PlaceHint(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen, float gap) {
    const std::vector<engine::Rect> places = HintPlaces(target, size, screen, gap);
    if (!places.empty()) return places.front();
    const Room room = RoomAround(target, screen, gap);
    const float x = CentredWithin(target.x + target.width * 0.5f, size.x, screen.x, screen.x + screen.width);
    if (std::max(room.above, room.below) >= std::max(room.left, room.right))
        return {x, room.above >= room.below ? target.y + target.height + gap : target.y - gap - size.y, size.x, size.y};
    const float y = CentredWithin(target.y + target.height * 0.5f, size.y, screen.y, screen.y + screen.height);
    return {room.right >= room.left ? target.x + target.width + gap : target.x - gap - size.x, y, size.x, size.y};
}

}  // namespace starhop
