#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Every character ten pixels wide.
float Mono(char32_t) { return 10.0f; }

std::vector<std::u32string> WrapMono(const std::u32string& text, float width) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : TextLayout::Wrap(text, width, Mono)) {
        EXPECT_FLOAT_EQ(line.width, 10.0f * line.text.size());
        lines.push_back(line.text);
    }
    return lines;
}

using Lines = std::vector<std::u32string>;

}  // namespace

TEST(TextLayout, WrapsBetweenWordsAndInsideWordsTooLongForALine) {
    struct Case {
        std::u32string text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {U"hello world", 110, {U"hello world"}},            // exactly fits
        {U"hello world", 109, {U"hello", U"world"}},
        {U"aaa   bbb", 50, {U"aaa", U"bbb"}},               // spaces at a break belong to no line
        {U"abcdefghij", 35, {U"abc", U"def", U"ghi", U"j"}},
        {U"a bbbbbbb", 40, {U"a", U"bbbb", U"bbb"}},
        {U"one two three four", 95, {U"one two", U"three", U"four"}},
        {U"a\n\nb", 100, {U"a", U"", U"b"}},
        {U"trailing   ", 100, {U"trailing"}},
        {U"", 100, {U""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapMono(c.text, c.width), c.lines) << c.width;
}

TEST(TextLayout, PlacesLinesByAlignment) {
    const std::vector<TextLine> lines{{U"four", 40.0f}, {U"sixsix", 60.0f}};
    const FontMetrics metrics{8.0f, -2.0f, 12.0f};
    const Rect rect{100, 200, 100, 50};
    struct Case {
        TextAnchor alignment;
        Vector2 first, second;
    };
    // The block is 22 pixels high: ascent, descent and one more line.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 242}, {100, 230}},
        {TextAnchor::MiddleCenter, {130, 228}, {120, 216}},
        {TextAnchor::LowerRight, {160, 214}, {140, 202}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector2> origins = TextLayout::Place(lines, rect, c.alignment, metrics);
        ASSERT_EQ(origins.size(), 2u);
        EXPECT_EQ(origins[0], c.first) << static_cast<int>(c.alignment);
        EXPECT_EQ(origins[1], c.second) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesEachBadByte) {
    EXPECT_EQ(TextLayout::DecodeUtf8("Caf\xC3\xA9 \xE2\x96\xB6"), U"Caf\u00E9 \u25B6");
    EXPECT_EQ(TextLayout::DecodeUtf8("\xF0\x9F\x9A\x80"), U"\U0001F680");
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(TextLayout::DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");      // cut short
    EXPECT_EQ(TextLayout::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");      // overlong
    EXPECT_EQ(TextLayout::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

// Letters as wide as the size and lines 1.2 of it high: a label grows to
// the player's size where its box holds it, else halfway, else stays at the
// size its layout was made for.
TEST(TextLayout, GrowsTextOnlyAsFarAsItsBoxHoldsIt) {
    const std::u32string text = U"ten letter";
    const auto fitsIn = [&](const Rect& box) {
        return [&text, box](int size) {
            const float em = static_cast<float>(size);
            const auto lines = TextLayout::Wrap(text, box.width, [em](char32_t) { return em; });
            return TextLayout::Fits(lines, box, {em * 0.9f, -em * 0.3f, em * 1.2f});
        };
    };
    struct Case {
        const char* what;
        Rect box;
        int size;
    };
    // At 20 the text is 200 wide and 24 high; at 26, 260 by 31.2; at 23, 230 by 27.6.
    const Case cases[] = {
        {"room to spare: the player's size", {0, 0, 400, 40}, 26},
        {"room for half the growth", {0, 0, 240, 28}, 23},
        {"no room to grow: the layout's size", {0, 0, 205, 24}, 20},
        {"too small even then: still the layout's size", {0, 0, 100, 10}, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::FitSize(20, 26, fitsIn(c.box)), c.size) << c.what;
    EXPECT_EQ(TextLayout::FitSize(20, 20, [](int) { return false; }), 20);
}
