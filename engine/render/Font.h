#pragma once
// Text faces from TrueType files (DejaVu Sans, regular and bold), in one
// texture atlas per face and pixel size, made when first asked for: every
// glyph's place in it is fixed then, and each glyph is drawn into it the first
// time it is asked for, so that a title costs its few letters and not the
// whole face at its size. The faces are read from the assets' fonts/ folder,
// or from the folder in STARHOP_FONT_DIR when that is set.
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

private:
    struct Face;
    // Where a glyph lies in the atlas, with a pixel of padding to its left and
    // top (pixels, y down); not placed when the atlas is too small for it.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool placed = false;
    };

public:
    struct Atlas {
        GLuint texture = 0;
        FontMetrics metrics;
        long lastUsed = 0;
        // Code points outside the atlas's ranges show as '?', as do those the
        // face lacks but for the first; a glyph not placed is blank. Draws the
        // glyph into the texture the first time, so the GL context must be current.
        const Glyph& glyph(char32_t codePoint) const;

    private:
        friend class Font;
        void Draw(std::size_t index) const;

        const Face* face = nullptr;
        int pixelsPerEm = 0, width = 0, height = 0;
        unsigned oversample = 1;
        std::vector<Box> boxes;  // in the order of the packed code points, as glyphs
        mutable std::vector<Glyph> glyphs;
        mutable std::vector<bool> drawn;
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
    Font() = default;
    Atlas Bake(const Face& face, int pixelsPerEm) const;

    std::vector<std::unique_ptr<Face>> faces_;  // regular, then bold when found
    std::map<std::pair<int, int>, Atlas> atlases_;
    long frame_ = 0;
};

}  // namespace engine
