#include "game/voyage/HintPlacement.h"

#include <algorithm>
#include <cmath>

namespace starhop {

namespace {

// `start` of a span `length` long, centred on `centre` and kept within
// [low, high] where it fits.
float CentredWithin(float centre, float length, float low, float high) {
    return std::clamp(centre - length * 0.5f, low, std::max(low, high - length));
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// A place considered: right beside the target (by side: above, below, right,
// left) or further off, ranked then by how far its centre lies from the target's.
struct Candidate {
    engine::Rect place;
    bool beside;
    int side;
    float distance;
};

}  // namespace

std::vector<engine::Rect> HintPlaces(const engine::Rect& target, engine::Vector2 size, const engine::Rect& screen,
                                     float gap, const std::vector<engine::Rect>& obstacles) {
    if (size.x > screen.width || size.y > screen.height) return {};
    const float left = screen.x, right = screen.x + screen.width;
    const float bottom = screen.y, top = screen.y + screen.height;
    const engine::Vector2 centre = target.center();
    const auto alongX = [&](float x) { return std::clamp(x, left, right - size.x); };
    const auto alongY = [&](float y) { return std::clamp(y, bottom, top - size.y); };

    // Above or below: centred on the target, leaning right from its centre,
    // leaning left to it; then slid clear of each obstacle, either way.
    std::vector<float> xs = {CentredWithin(centre.x, size.x, left, right), alongX(centre.x),
                             alongX(centre.x - size.x)};
    std::vector<float> ys = {CentredWithin(centre.y, size.y, bottom, top)};
    for (const engine::Rect& o : obstacles) {
        xs.push_back(alongX(o.x + o.width + gap));
        xs.push_back(alongX(o.x - gap - size.x));
        ys.push_back(alongY(o.y + o.height + gap));
        ys.push_back(alongY(o.y - gap - size.y));
    }
    const float aboveAt = target.y + target.height + gap, belowAt = target.y - gap - size.y;
    std::vector<float> aboveYs = {aboveAt}, belowYs = {belowAt};
    for (const engine::Rect& o : obstacles) {
        if (o.y + o.height + gap > aboveAt) aboveYs.push_back(o.y + o.height + gap);  // lifted past it
        if (o.y - gap - size.y < belowAt) belowYs.push_back(o.y - gap - size.y);     // lowered past it
    }

    std::vector<Candidate> candidates;
    const auto consider = [&](float x, float y, int side, bool beside) {
        const engine::Rect place{x, y, size.x, size.y};
        if (!Inside(place, screen) || place.Overlaps(target)) return;
        if (std::any_of(obstacles.begin(), obstacles.end(), [&](const engine::Rect& o) { return place.Overlaps(o); }))
            return;
        const engine::Vector2 at = place.center();
        candidates.push_back({place, beside, side, std::hypot(at.x - centre.x, at.y - centre.y)});
    };
    for (std::size_t k = 0; k < xs.size(); ++k) {
        for (float y : aboveYs) consider(xs[k], y, 0, k < 3 && y == aboveAt);
        for (float y : belowYs) consider(xs[k], y, 1, k < 3 && y == belowAt);
    }
    for (std::size_t k = 0; k < ys.size(); ++k) {
        consider(target.x + target.width + gap, ys[k], 2, k == 0);
        consider(target.x - gap - size.x, ys[k], 3, k == 0);
    }
    // Right beside the target first, side by side; then the nearest.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.beside != b.beside) return a.beside;
        return a.beside ? a.side < b.side : a.distance < b.distance;
    });
    std::vector<engine::Rect> places;
    for (const Candidate& c : candidates)
        if (std::none_of(places.begin(), places.end(),
                         [&](const engine::Rect& p) { return p.x == c.place.x && p.y == c.place.y; }))
            places.push_back(c.place);
    return places;
}

std::optional<engine::Rect> PlaceHintClear(const engine::Rect& target, const std::vector<engine::Vector2>& shapes,
                                           const engine::Rect& screen, float gap,
                                           const std::vector<engine::Rect>& obstacles) {
    for (const engine::Vector2& shape : shapes) {
        const std::vector<engine::Rect> places = HintPlaces(target, shape, screen, gap, obstacles);
        if (!places.empty()) return places.front();
    }
    return std::nullopt;
}

}  // namespace starhop
