/*
 * Checks when a cached text layout is reused and when it is made anew. Each test hands the cache a
 * source and a callback that counts its runs, so the count tells a hit from a miss. EndFrame
 * closes a frame, and an entry lives on only if it was asked for during that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayoutCache.h"

using namespace engine;

namespace {

// Lays a text out as the renderer does, at ten pixels a letter, counting how
// often it has to.
struct Layouts {
    TextLayoutCache cache;
    int made = 0;

    const LaidOutText& Draw(const std::string& text, int size = 20, float width = 200.0f, float height = 40.0f,
                            bool bold = false) {
        // The one size serves as both the smallest and the preferred size, so no growing of the
        // text comes into these tests.
        return cache.Get({text, bold, size, size, width, height}, [&] {
            ++made;
            return LaidOutText{size, TextLayout::Wrap(TextLayout::DecodeUtf8(text), width,
                                                      [](char32_t) { return 10.0f; })};
        });
    }
};

}  // namespace

TEST(TextLayoutCache, LaysATextOutAgainOnlyWhenWhatItIsMadeFromChanges) {
    struct Case {
        const char* change;
        TextLayoutCache::Source next;
        bool laidOutAgain;
    };
    const TextLayoutCache::Source first{"Fuel: 40", false, 20, 20, 200.0f, 40.0f};
    const Case cases[] = {
        {"nothing", first, false},
        {"the text", {"Fuel: 39", false, 20, 20, 200.0f, 40.0f}, true},
        {"the face", {"Fuel: 40", true, 20, 20, 200.0f, 40.0f}, true},
        {"the smallest size", {"Fuel: 40", false, 18, 20, 200.0f, 40.0f}, true},
        {"the size it would rather take", {"Fuel: 40", false, 20, 24, 200.0f, 40.0f}, true},
        {"the width", {"Fuel: 40", false, 20, 20, 120.0f, 40.0f}, true},
        {"the height", {"Fuel: 40", false, 20, 20, 200.0f, 60.0f}, true},
    };
    for (const Case& c : cases) {
        // A fresh cache for each case, so that an entry from an earlier case cannot answer for
        // this one.
        TextLayoutCache cache;
        int made = 0;
        // The lines stay empty because only the number of calls matters here.
        const auto layOut = [&made] {
            ++made;
            return LaidOutText{20, {}};
        };
        cache.Get(first, layOut);
        // The first source was asked for in this frame, so it outlives the frame's end and the
        // unchanged case still finds it.
        cache.EndFrame();
        cache.Get(c.next, layOut);
        EXPECT_EQ(made, c.laidOutAgain ? 2 : 1) << "after a change of " << c.change;
        EXPECT_EQ(cache.layouts(), made);
    }
}

TEST(TextLayoutCache, KeepsTheLinesOfATextFrameAfterFrame) {
    Layouts layouts;
    std::string text = "Twenty litres of water";
    for (int frame = 0; frame < 5; ++frame) {
        // At 150 pixels a line holds 15 letters: "Twenty litres" takes 130, and adding " of" would
        // make 160.
        const LaidOutText& layout = layouts.Draw(text, 20, 150.0f);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].text, U"Twenty litres");
        EXPECT_EQ(layout.lines[1].text, U"of water") << "frame " << frame;
        layouts.cache.EndFrame();
    }
    EXPECT_EQ(layouts.made, 1);

    text = "Nine litres of water";  // the same label, its text rewritten in place
    EXPECT_EQ(layouts.Draw(text, 20, 150.0f).lines[0].text, U"Nine litres of");
    EXPECT_EQ(layouts.made, 2);
}

TEST(TextLayoutCache, ForgetsWhatWentUndrawnForAFrame) {
    Layouts layouts;
    layouts.Draw("Shown");
    layouts.Draw("Hidden soon");
    // Both labels were drawn in this frame, so both are kept.
    layouts.cache.EndFrame();
    layouts.Draw("Shown");
    layouts.cache.EndFrame();  // "Hidden soon" was not drawn in this frame
    layouts.Draw("Shown");
    layouts.Draw("Hidden soon");
    EXPECT_EQ(layouts.made, 3) << "the hidden label is laid out anew when it shows again, the shown one never";
}
