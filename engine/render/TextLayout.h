#pragma once
// Laying text out, apart from any font or GPU: decoding UTF-8, wrapping into
// lines that fit a width, and placing those lines in a rectangle by the
// text's alignment. Screen coordinates have y up, as everywhere on screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextLine {
    std::u32string text;
    float width = 0.0f;
};

// Vertical measures of a font at one size, in pixels: ascent above the
// baseline (positive), descent below it (negative), baseline to baseline.
struct FontMetrics {
    float ascent = 0.0f, descent = 0.0f, lineHeight = 0.0f;
};

class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    // Invalid bytes become U+FFFD, one per bad byte.
    static std::u32string DecodeUtf8(std::string_view text);

    // Breaks at every '\n', and between words where a line would grow wider
    // than `maxWidth`; a word wider than a whole line breaks between letters.
    // The spaces where a line breaks belong to no line.
    static std::vector<TextLine> Wrap(const std::u32string& text, float maxWidth, const Advance& advance);

    // The left end of each line's baseline for the lines set in `rect` by
    // `alignment`. Text taller than the rectangle overflows it evenly for
    // middle alignment, downwards for upper and upwards for lower.
    static std::vector<Vector2> Place(const std::vector<TextLine>& lines, const Rect& rect, TextAnchor alignment,
                                      const FontMetrics& metrics);

    // Whether wrapped lines fit `rect`: none wider, and the block of them no
    // taller, than the rectangle, less a pixel or two of a line's leading.
    static bool Fits(const std::vector<TextLine>& lines, const Rect& rect, const FontMetrics& metrics);

    // The size a label is set at, in whole pixels to the em, when the player
    // asks for text larger than its layout was made for: `preferred` where
    // its text fits there (`fitsAt` says), else halfway down to `least`, else
    // `least`, the size the layout holds. Three sizes at most, so a few
    // atlases serve every label.
    static int FitSize(int least, int preferred, const std::function<bool(int pixelsPerEm)>& fitsAt);
};

}  // namespace engine
