/*
 * Turns UTF-8 bytes into code points, code points into measured lines, and lines into baseline
 * positions. Wrap takes glyph widths from a callback, and Place and Fits rely on the widths it
 * stores, so callback, rectangle and font metrics must share one unit. FitSize stands apart and
 * chooses a size by asking its caller whether the text fits. Nothing is kept between calls.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[k]);
        // A length of 0 marks a byte that cannot start a character, such as a stray continuation
        // byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && k + length <= text.size();
        for (int c = 1; valid && c < length; ++c) {
            const unsigned char next = static_cast<unsigned char>(text[k + c]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not text.
        static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length; C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach, and is refused.
        if (valid && (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF))
            valid = false;
        if (!valid) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives two U+FFFD and then 'A'.
            ++k;
            continue;
        }
        out.push_back(code);
        k += length;
    }
    return out;
}

namespace {

float Width(const std::u32string& text, const TextLayout::Advance& advance) {
    float width = 0.0f;
    for (char32_t c : text) width += advance(c);
    return width;
}

// Measures after trimming, so that trailing spaces do not push centred or right-aligned lines
// aside.
void Finish(std::u32string line, const TextLayout::Advance& advance, std::vector<TextLine>& out) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    const float width = Width(line, advance);
    out.push_back({std::move(line), width});
}

}  // namespace

std::vector<TextLine> TextLayout::Wrap(const std::u32string& text, float maxWidth, const Advance& advance) {
    std::vector<TextLine> lines;
    std::u32string line;
    float width = 0.0f;
    // Where the current line may break: just after its last run of spaces.
    std::size_t breakAt = 0;
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            Finish(std::move(line), advance, lines);
            // A moved-from string has no specified content, so it is cleared before reuse.
            line.clear();
            width = 0.0f;
            breakAt = 0;
            continue;
        }
        if (c == U'\t') c = U' ';
        const float w = advance(c);
        // Spaces never force a break; they hang past the edge and are trimmed later. A line still
        // empty or all spaces is not broken either, so a glyph wider than the line is placed
        // anyway.
        if (c != U' ' && width + w > maxWidth && line.find_first_not_of(U' ') != std::u32string::npos) {
            // With a width of 5 and glyphs of 1, "ab cdef" overflows at 'e': "ab" is finished and
            // "cd" carried over. If only indenting spaces come before the break, the word is split
            // instead of leaving a blank line.
            if (breakAt > 0 && line.find_first_not_of(U' ') < breakAt) {
                std::u32string rest = line.substr(breakAt);
                line.resize(breakAt);
                Finish(std::move(line), advance, lines);
                line = std::move(rest);
            } else {
                Finish(std::move(line), advance, lines);
                line.clear();
            }
            width = Width(line, advance);
            breakAt = 0;
            // The word carried over may itself be wider than a line.
            if (width + w > maxWidth && !line.empty()) {
                Finish(std::move(line), advance, lines);
                line.clear();
                width = 0.0f;
            }
        }
        line.push_back(c);
        width += w;
        if (c == U' ') breakAt = line.size();
    }
    // Runs even with nothing pending, so empty text gives one empty line, as does a final newline.
    Finish(std::move(line), advance, lines);
    return lines;
}

std::vector<Vector2> TextLayout::Place(const std::vector<TextLine>& lines, const Rect& rect, TextAnchor alignment,
                                       const FontMetrics& metrics) {
    // Relies on the enum's order, three columns to a row: 4 is centre and middle.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    const float count = static_cast<float>(lines.size());
    const float blockHeight = count > 0 ? metrics.ascent - metrics.descent + (count - 1) * metrics.lineHeight : 0.0f;
    const float top = rect.y + rect.height;
    // In a rectangle 100 high at y 0, that block's top is at 78 for the middle row and its first
    // baseline at 66.
    const float blockTop = row == 0 ? top : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                                                     : rect.y + blockHeight;
    std::vector<Vector2> origins;
    origins.reserve(lines.size());
    float baseline = blockTop - metrics.ascent;
    for (const TextLine& line : lines) {
        const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                                           : rect.x + rect.width - line.width;
        origins.emplace_back(x, baseline);
        baseline -= metrics.lineHeight;
    }
    return origins;
}

bool TextLayout::Fits(const std::vector<TextLine>& lines, const Rect& rect, const FontMetrics& metrics) {
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const float count = static_cast<float>(lines.size());
    const float height = count > 0 ? metrics.ascent - metrics.descent + (count - 1) * metrics.lineHeight : 0.0f;
    return widest <= rect.width + 1.0f && height <= rect.height + 2.0f;
}

int TextLayout::FitSize(int least, int preferred, const std::function<bool(int pixelsPerEm)>& fitsAt) {
    if (preferred <= least || fitsAt(preferred)) return std::max(least, preferred);
    // Rounds up, so 16 and 21 try 19.
    const int halfway = (least + preferred + 1) / 2;
    if (halfway > least && fitsAt(halfway)) return halfway;
    // Returned without asking whether the text fits, so the caller may still get an overflow.
    return least;
}

}  // namespace engine
