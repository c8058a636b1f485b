#include <gtest/gtest.h>

#include <vector>

#include "game/voyage/HintPlacement.h"

using namespace starhop;

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct Case {
    const char* where;
    engine::Rect target;
    engine::Rect expected;
};

}  // namespace

TEST(HintPlacement, BesideTheTargetNeverOverItAndOnScreen) {
    const engine::Rect screen{0, 0, 720, 1280};
    const engine::Vector2 size{400, 100};
    const Case cases[] = {
        {"room above: above, centred", {260, 100, 200, 60}, {160, 170, 400, 100}},
        {"at the top: below", {260, 1200, 200, 60}, {160, 1090, 400, 100}},
        {"near the left edge: kept on screen", {0, 100, 100, 60}, {0, 170, 400, 100}},
        {"near the right edge: kept on screen", {650, 100, 70, 60}, {320, 170, 400, 100}},
        {"as tall as the screen, at the left: to the right", {0, 0, 200, 1280}, {210, 590, 400, 100}},
        {"as tall as the screen, at the right: to the left", {520, 0, 200, 1280}, {110, 590, 400, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::vector<engine::Rect> places = HintPlaces(c.target, size, screen, 10);
        ASSERT_FALSE(places.empty());
        const engine::Rect& hint = places.front();
        EXPECT_FLOAT_EQ(hint.x, c.expected.x);
        EXPECT_FLOAT_EQ(hint.y, c.expected.y);
        EXPECT_FLOAT_EQ(hint.width, c.expected.width);
        EXPECT_FLOAT_EQ(hint.height, c.expected.height);
        EXPECT_FALSE(Overlap(hint, c.target));
        EXPECT_TRUE(Inside(hint, screen));
    }
}

TEST(HintPlacement, EveryPlaceOfferedFitsWholeBesideTheTarget) {
    const engine::Rect screen{0, 0, 1280, 720};
    const engine::Rect target{12, 12, 411, 58};  // a button in a bottom row
    const std::vector<engine::Rect> places = HintPlaces(target, {440, 120}, screen, 8);
    // Above (centred, then leaning right from the centre; leaning left is the
    // centred place again, held at the edge), then to the right; no room
    // below or to the left.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_FLOAT_EQ(places[0].x, 0.0f);
    EXPECT_FLOAT_EQ(places[1].x, 217.5f);
    EXPECT_GT(places[1].y, target.y + target.height);
    EXPECT_GT(places[2].x, target.x + target.width);
    for (const engine::Rect& place : places) {
        EXPECT_FALSE(Overlap(place, target));
        EXPECT_TRUE(Inside(place, screen));
    }
    EXPECT_TRUE(HintPlaces({0, 0, 1280, 720}, {440, 120}, screen, 8).empty());
}

// A crowded screen: every place offered keeps clear of the other buttons, and
// the hint wraps narrower, or moves further off, when nothing beside the
// target is free.
TEST(HintPlacement, KeepsClearOfEveryOtherButton) {
    const engine::Rect screen{0, 0, 720, 1280};
    struct Crowd {
        const char* where;
        engine::Rect target;
        std::vector<engine::Rect> others;
        std::vector<engine::Vector2> shapes;
        engine::Rect expected;
    };
    const Crowd crowds[] = {
        // A stop's greeting: "Talk to" right above the row of Trade, Hunt and
        // Leave; the bubble goes below Trade rather than over "Talk to".
        {"talk above trade",
         {24, 130, 213, 58},
         {{24, 200, 672, 58}, {253, 130, 213, 58}, {482, 130, 213, 58}},
         {{440, 100}},
         {0, 22, 440, 100}},
        // The map's bottom row on a phone, with another row above it: no room
        // below or beside, so the bubble is lifted past the row above.
        {"bottom row under another row",
         {12, 12, 200, 58},
         {{224, 12, 250, 58}, {486, 12, 222, 58}, {12, 80, 696, 58}},
         {{440, 100}},
         {0, 146, 440, 100}},
        // A wall of buttons leaves a slot too narrow for the words on one
        // wide line: they wrap into the narrower, taller bubble.
        {"a narrow slot",
         {300, 150, 120, 58},
         {{0, 0, 200, 1280}},
         {{600, 60}, {300, 120}},
         {210, 216, 300, 120}},
    };
    for (const Crowd& c : crowds) {
        SCOPED_TRACE(c.where);
        const std::optional<engine::Rect> hint = PlaceHintClear(c.target, c.shapes, screen, 8, c.others);
        ASSERT_TRUE(hint.has_value());
        EXPECT_FLOAT_EQ(hint->x, c.expected.x);
        EXPECT_FLOAT_EQ(hint->y, c.expected.y);
        EXPECT_FLOAT_EQ(hint->width, c.expected.width);
        EXPECT_FLOAT_EQ(hint->height, c.expected.height);
        for (const engine::Rect& place : HintPlaces(c.target, c.shapes.back(), screen, 8, c.others)) {
            EXPECT_FALSE(Overlap(place, c.target));
            EXPECT_TRUE(Inside(place, screen));
            for (const engine::Rect& other : c.others) EXPECT_FALSE(Overlap(place, other));
        }
    }
    // A screen all buttons: nowhere, whatever the shape.
    EXPECT_FALSE(PlaceHintClear({300, 600, 120, 58}, {{440, 100}, {200, 200}}, screen, 8,
                                {{0, 0, 720, 590}, {0, 668, 720, 612}, {0, 590, 290, 78}, {430, 590, 290, 78}})
                     .has_value());
}
