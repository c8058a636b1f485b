#pragma once
// Text faces from TrueType files (DejaVu Sans, regular and bold), rasterised
// into one texture atlas per face and pixel size when first asked for. The
// faces are read from the assets' fonts/ folder, or from the folder in
// STARHOP_FONT_DIR when that is set.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font {
public:
    // Where a glyph's quad goes relative to the pen on the baseline (pixels,
    // y up) and where it lies in the atlas (0..1).
    struct Glyph {
        float left = 0, bottom = 0, right = 0, top = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };
    struct Atlas {
        GLuint texture = 0;
        FontMetrics metrics;
        std::vector<Glyph> glyphs;  // in the order of the packed code points
        long lastUsed = 0;
        // Code points the faces lack, or that are not packed, show as '?'.
        const Glyph& glyph(char32_t codePoint) const;
    };

    // Null, after one log line, when the regular face cannot be read; a
    // missing bold face falls back to the regular one.
    static std::unique_ptr<Font> Load();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The atlas of the face at this many pixels to the em (clamped to 4..200).
    const Atlas& AtlasFor(bool bold, int pixelsPerEm);
    // Frees the atlases used least lately, once more are kept than needed.
    void EndFrame();

private:
    struct Face;
    Font() = default;
    Atlas Bake(const Face& face, int pixelsPerEm) const;

    std::vector<std::unique_ptr<Face>> faces_;  // regular, then bold when found
    std::map<std::pair<int, int>, Atlas> atlases_;
    long frame_ = 0;
};

}  // namespace engine
