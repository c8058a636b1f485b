#include "engine/render/Font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"
#include "engine/files/Resources.h"

namespace engine {

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

// The code points every atlas holds: Latin-1, general punctuation, arrows,
// geometric shapes (for symbols on buttons) and the replacement character.
struct Range {
    char32_t first;
    int count;
};
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2010, 24}, {0x20AC, 1},
                             {0x2190, 10}, {0x25A0, 96}, {0xFFFD, 1}};
constexpr int kMaxAtlases = 24;

const std::unordered_map<char32_t, int>& GlyphIndex() {
    static const std::unordered_map<char32_t, int> index = [] {
        std::unordered_map<char32_t, int> map;
        int next = 0;
        for (const Range& range : kRanges)
            for (int k = 0; k < range.count; ++k) map[range.first + k] = next++;
        return map;
    }();
    return index;
}

// The fonts ship with the game's assets, so that every host (a browser
// included) finds the same faces.
std::string FontFolder() {
    const char* folder = std::getenv("STARHOP_FONT_DIR");
    return folder && *folder ? std::string(folder) : Resources::AssetFolder() + "/fonts";
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !data.empty();
}

// stb_truetype trusts the file: in a truncated or damaged font it reads
// tables past the end. Every table the directory names must lie inside it.
bool TablesInsideFile(const std::vector<unsigned char>& data, int fontOffset) {
    if (fontOffset < 0) return false;
    const std::size_t base = static_cast<std::size_t>(fontOffset);
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(data[at] << 8 | data[at + 1]); };
    auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    if (data.size() < base + 12) return false;
    const std::size_t tables = u16(base + 4);
    if (data.size() < base + 12 + 16 * tables) return false;
    for (std::size_t k = 0; k < tables; ++k) {
        const std::size_t record = base + 12 + 16 * k;
        if (std::uint64_t{u32(record + 8)} + u32(record + 12) > data.size()) return false;
    }
    return true;
}

}  // namespace

const Font::Glyph& Font::Atlas::glyph(char32_t codePoint) const {
    const auto& index = GlyphIndex();
    auto found = index.find(codePoint);
    if (found == index.end()) found = index.find(U'?');
    return glyphs.at(static_cast<std::size_t>(found->second));
}

std::unique_ptr<Font> Font::Load() {
    const std::string folder = FontFolder();
    std::unique_ptr<Font> font(new Font());
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::string path = folder + "/" + file;
        auto face = std::make_unique<Face>();
        const bool read = ReadFile(path, face->data) && face->data.size() >= 12 &&
                          TablesInsideFile(face->data, stbtt_GetFontOffsetForIndex(face->data.data(), 0)) &&
                          stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0));
        if (read) {
            font->faces_.push_back(std::move(face));
        } else if (font->faces_.empty()) {
            Log::Warning("Font: cannot read " + path + "; text will not be drawn");
            return nullptr;
        }
    }
    return font;
}

Font::~Font() {
    for (auto& [key, atlas] : atlases_) glDeleteTextures(1, &atlas.texture);
}

Font::Atlas Font::Bake(const Face& face, int pixelsPerEm) const {
    std::vector<stbtt_packedchar> packed(GlyphIndex().size());
    std::vector<stbtt_pack_range> ranges;
    std::size_t offset = 0;
    for (const Range& range : kRanges) {
        stbtt_pack_range r{};
        r.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelsPerEm));
        r.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        r.num_chars = range.count;
        r.chardata_for_range = packed.data() + offset;
        offset += static_cast<std::size_t>(range.count);
        ranges.push_back(r);
    }
    // Small text gains from sub-pixel placement; large text does not need it.
    const unsigned oversample = pixelsPerEm < 40 ? 2 : 1;
    std::vector<unsigned char> pixels;
    int side = 256;
    for (;;) {
        pixels.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context context;
        bool fits = false;
        if (stbtt_PackBegin(&context, pixels.data(), side, side, 0, 1, nullptr)) {
            stbtt_PackSetOversampling(&context, oversample, 1);
            fits = stbtt_PackFontRanges(&context, face.data.data(), 0, ranges.data(),
                                        static_cast<int>(ranges.size())) != 0;
            stbtt_PackEnd(&context);
        }
        // At the largest side whatever did not fit is left blank.
        if (fits || side >= 4096) break;
        side *= 2;
    }

    Atlas atlas;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelsPerEm));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    atlas.metrics = {ascent * scale, descent * scale, (ascent - descent + gap) * scale};
    atlas.glyphs.reserve(packed.size());
    const float inverse = 1.0f / static_cast<float>(side);
    for (const stbtt_packedchar& c : packed) {
        Glyph g;
        g.left = c.xoff;
        g.right = c.xoff2;
        g.top = -c.yoff;
        g.bottom = -c.yoff2;
        g.u0 = c.x0 * inverse;
        g.v0 = c.y0 * inverse;
        g.u1 = c.x1 * inverse;
        g.v1 = c.y1 * inverse;
        g.advance = c.xadvance;
        atlas.glyphs.push_back(g);
    }
    glGenTextures(1, &atlas.texture);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return atlas;
}

const Font::Atlas& Font::AtlasFor(bool bold, int pixelsPerEm) {
    const int size = std::clamp(pixelsPerEm, 4, 200);
    const int faceIndex = bold && faces_.size() > 1 ? 1 : 0;
    auto [it, added] = atlases_.try_emplace({faceIndex, size});
    if (added) it->second = Bake(*faces_.at(static_cast<std::size_t>(faceIndex)), size);
    it->second.lastUsed = frame_;
    return it->second;
}

void Font::EndFrame() {
    ++frame_;
    while (atlases_.size() > kMaxAtlases) {
        auto oldest = std::min_element(atlases_.begin(), atlases_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        glDeleteTextures(1, &oldest->second.texture);
        atlases_.erase(oldest);
    }
}

}  // namespace engine
