/*
 * These tests ask a font's atlases for glyphs and read the texture back from OpenGL to look at the
 * texels themselves. A glyph is requested first and the atlas copied afterwards, since the request
 * is what draws it. The copy is then cut down to the glyph and the one-texel frame around it,
 * where ink may be counted or two atlases compared. One hidden window serves the whole suite, and
 * tests are skipped where there is no OpenGL, no way to read textures back or no font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/GameWindow.h"
#include "engine/render/Font.h"
#include "tests/engine/render/HiddenWindow.h"

using engine::Font;

namespace {

// The atlas's texels, row by row from the top.
struct Texels {
    int width = 0, height = 0;
    std::vector<unsigned char> values;

    // Copies the texture as it is now; glyphs drawn later do not show up in `values`.
    explicit Texels(const Font::Atlas& atlas) {
        glBindTexture(GL_TEXTURE_2D, atlas.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        values.resize(static_cast<std::size_t>(width) * height);
        // Rows are packed with no padding. Under OpenGL's default alignment of 4, a width that is
        // not a multiple of 4 would make each row longer than `values` allows for.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, values.data());
    }
};

// A glyph's texels and the frame of texels around them, row by row: what its
// quads sample. The rest of an atlas is never set.
std::vector<unsigned char> Sampled(const Texels& texels, const Font::Glyph& glyph, int& frameInk) {
    // Adding 0.5 rounds to the nearest texel. In an atlas 256 wide, a glyph from u0 = 10/256 to u1
    // = 18/256 covers texels 10 to 17, so x0 = 9 and x1 = 18 are the frame on either side. The
    // loops below leave out frame texels that would fall off the atlas.
    const int x0 = static_cast<int>(glyph.u0 * texels.width + 0.5f) - 1;
    const int x1 = static_cast<int>(glyph.u1 * texels.width + 0.5f);
    const int y0 = static_cast<int>(glyph.v0 * texels.height + 0.5f) - 1;
    const int y1 = static_cast<int>(glyph.v1 * texels.height + 0.5f);
    std::vector<unsigned char> sampled;
    frameInk = 0;
    for (int y = std::max(y0, 0); y <= std::min(y1, texels.height - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, texels.width - 1); ++x) {
            const unsigned char texel = texels.values[static_cast<std::size_t>(y) * texels.width + x];
            sampled.push_back(texel);
            if (texel && (x == x0 || x == x1 || y == y0 || y == y1)) ++frameInk;
        }
    return sampled;
}

int Inked(const std::vector<unsigned char>& texels) {
    int inked = 0;
    for (const unsigned char texel : texels) inked += texel != 0;
    return inked;
}

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = engine::GameWindow::Open(test_support::HiddenWindowSettings(64, 64), openError_);
    }
    static void TearDownTestSuite() { window_.reset(); }
    // The order of the checks matters: asking about OpenGL and loading a font come only after the
    // window is known to be open.
    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no OpenGL here: " << openError_;
        if (!engine::GlIsDesktop()) GTEST_SKIP() << "textures cannot be read back here";
        font_ = Font::Load();
        if (!font_) GTEST_SKIP() << "no font installed";
    }

    // Loaded anew for each test, so no glyph has been drawn by an earlier one, and released with
    // the fixture while the suite's window is still open.
    std::unique_ptr<Font> font_;
    inline static std::unique_ptr<engine::GameWindow> window_;
    inline static std::string openError_;
};

}  // namespace

TEST_F(FontTest, AGlyphIsDrawnWhenFirstAskedForWithABlankFrameAroundIt) {
    for (const int size : {14, 84}) {
        SCOPED_TRACE(size);
        const Font::Atlas& atlas = font_->AtlasFor(false, size);
        for (const char32_t c : {U'S', U'g', U'\u25B6'}) {
            const Font::Glyph& glyph = atlas.glyph(c);
            EXPECT_GT(glyph.advance, size * 0.3f);
            EXPECT_GT(glyph.right, glyph.left);
            EXPECT_GT(glyph.top, glyph.bottom);
            int frameInk = -1;
            // Read back after the glyph was asked for; a copy taken earlier could lack its ink.
            const Texels texels(atlas);
            const auto sampled = Sampled(texels, glyph, frameInk);
            EXPECT_GE(texels.width, 256);
            // The least ink grows with the area: 14 * 14 / 8 = 24 texels at the small size and 84
            // * 84 / 8 = 882 at the large one.
            EXPECT_GT(Inked(sampled), size * size / 8);
            EXPECT_EQ(frameInk, 0) << "what the quad samples beyond the glyph is blank";
        }
        // Equal addresses show that the unknown character gets the question mark's own entry, not
        // a copy of it.
        EXPECT_EQ(&atlas.glyph(U'\u4E00'), &atlas.glyph(U'?')) << "outside the atlas's ranges";
    }
}

TEST_F(FontTest, GlyphsComeOutTheSameWhateverOrderTheyAreAskedIn) {
    const std::u32string letters = U"Starhop \u2192 \u00E9t\u00E9 \u25B6";
    // A second Font has atlases of its own, so the two orders cannot share glyphs already drawn.
    auto other = Font::Load();
    ASSERT_NE(other, nullptr);
    for (const int size : {14, 28, 84}) {
        SCOPED_TRACE(size);
        const Font::Atlas& forwards = font_->AtlasFor(true, size);
        const Font::Atlas& backwards = other->AtlasFor(true, size);
        for (auto c = letters.begin(); c != letters.end(); ++c) forwards.glyph(*c);
        for (auto c = letters.rbegin(); c != letters.rend(); ++c) backwards.glyph(*c);
        int frameInk = 0;
        // Both copies are taken once all letters have been asked for, in either order.
        const Texels texels(forwards), otherTexels(backwards);
        ASSERT_EQ(texels.width, otherTexels.width);
        ASSERT_EQ(texels.height, otherTexels.height);
        for (const char32_t c : letters) {
            const Font::Glyph& glyph = forwards.glyph(c);
            EXPECT_EQ(glyph.u0, backwards.glyph(c).u0);
            EXPECT_EQ(glyph.v1, backwards.glyph(c).v1);
            EXPECT_EQ(glyph.advance, backwards.glyph(c).advance);
            // The same rectangle is cut from both atlases, so the letter must sit in the same
            // place as well as look the same.
            EXPECT_EQ(Sampled(texels, glyph, frameInk), Sampled(otherTexels, glyph, frameInk));
            EXPECT_EQ(frameInk, 0);
        }
    }
}
