#include "engine/render/Font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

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
constexpr int kLargestSide = 4096;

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

// The code point at a place in the atlas's order.
char32_t CodePointAt(std::size_t index) {
    for (const Range& range : kRanges) {
        if (index < static_cast<std::size_t>(range.count)) return range.first + static_cast<char32_t>(index);
        index -= static_cast<std::size_t>(range.count);
    }
    return U'?';
}

// The fonts ship with the game's assets, so that every host (a browser
// included) finds the same faces.
std::string FontFolder() {
    const char* folder = std::getenv("STARHOP_FONT_DIR");
    return folder && *folder ? std::string(folder) : Resources::AssetFolder() + "/fonts";
}

// In one read, not a character at a time: the faces are most of a megabyte.
bool ReadFile(const std::string& path, std::vector<unsigned char>& data) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    data.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(data.data()), size));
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
    auto at = static_cast<std::size_t>(found->second);
    // The face lacks it, and its missing-glyph box went to an earlier one.
    if (boxes.at(at).placed && boxes[at].width == 0) at = static_cast<std::size_t>(index.at(U'?'));
    if (!drawn.at(at)) Draw(at);
    return glyphs.at(at);
}

void Font::Atlas::Draw(std::size_t index) const {
    drawn[index] = true;
    const Box& box = boxes[index];
    if (!box.placed || box.width == 0) return;
    // Drawn into a blank buffer of its own, a pixel wider and taller than its
    // box, and sent with that blank margin: the glyph then has a blank texel
    // on every side of it, which is all that its quads ever sample beyond it.
    const int stride = box.width + 1;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * (box.height + 1), 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, pixels.data(), stride, box.height + 1, stride, 1, nullptr)) return;
    stbtt_PackSetOversampling(&context, oversample, 1);
    stbtt_packedchar drawnGlyph{};
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelsPerEm));
    range.first_unicode_codepoint_in_range = static_cast<int>(CodePointAt(index));
    range.num_chars = 1;
    range.chardata_for_range = &drawnGlyph;
    range.h_oversample = static_cast<unsigned char>(oversample);
    range.v_oversample = 1;
    stbrp_rect local{};
    local.w = static_cast<stbrp_coord>(box.width);
    local.h = static_cast<stbrp_coord>(box.height);
    local.was_packed = 1;
    const bool made = stbtt_PackFontRangesRenderIntoRects(&context, &face->info, &range, 1, &local) != 0;
    stbtt_PackEnd(&context);
    if (!made) return;

    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, std::min(stride, width - box.x),
                    std::min(box.height + 1, height - box.y), GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    const float across = 1.0f / static_cast<float>(width), down = 1.0f / static_cast<float>(height);
    Glyph& g = glyphs[index];
    g.left = drawnGlyph.xoff;
    g.right = drawnGlyph.xoff2;
    g.top = -drawnGlyph.yoff;
    g.bottom = -drawnGlyph.yoff2;
    g.u0 = static_cast<float>(box.x + drawnGlyph.x0) * across;
    g.v0 = static_cast<float>(box.y + drawnGlyph.y0) * down;
    g.u1 = static_cast<float>(box.x + drawnGlyph.x1) * across;
    g.v1 = static_cast<float>(box.y + drawnGlyph.y1) * down;
    g.advance = drawnGlyph.xadvance;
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
    Atlas atlas;
    atlas.face = &face;
    atlas.pixelsPerEm = pixelsPerEm;
    // Small text gains from sub-pixel placement; large text does not need it.
    atlas.oversample = pixelsPerEm < 40 ? 2 : 1;

    std::vector<stbtt_pack_range> ranges;
    for (const Range& range : kRanges) {
        stbtt_pack_range r{};
        r.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelsPerEm));
        r.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        r.num_chars = range.count;
        ranges.push_back(r);
    }
    // The glyphs' boxes are measured once, then packed into ever larger
    // rectangles, each twice the one before, until they all fit; at the
    // largest, what does not fit is left out.
    const std::size_t count = GlyphIndex().size();
    std::vector<stbrp_rect> measured(count), packed(count);  // none placed, should even the packer fail
    int width = 256, height = 256;
    for (bool first = true;; first = false) {
        stbtt_pack_context context;  // placing only: nothing is drawn here
        if (!stbtt_PackBegin(&context, nullptr, width, height, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&context, atlas.oversample, 1);
        if (first)
            stbtt_PackFontRangesGatherRects(&context, &face.info, ranges.data(), static_cast<int>(ranges.size()),
                                            measured.data());
        packed = measured;
        stbtt_PackFontRangesPackRects(&context, packed.data(), static_cast<int>(packed.size()));
        stbtt_PackEnd(&context);
        const bool fits = std::all_of(packed.begin(), packed.end(), [](const stbrp_rect& box) { return box.was_packed; });
        if (fits || height >= kLargestSide) break;
        (width > height ? height : width) *= 2;
    }
    atlas.width = width;
    atlas.height = height;
    for (const stbrp_rect& box : packed) atlas.boxes.push_back({box.x, box.y, box.w, box.h, box.was_packed != 0});
    atlas.glyphs.assign(count, Glyph{});
    atlas.drawn.assign(count, false);

    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelsPerEm));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    atlas.metrics = {ascent * scale, descent * scale, (ascent - descent + gap) * scale};

    // Left unset: every glyph brings its own blank border (Atlas::Draw), and
    // no quad samples the texels between.
    glGenTextures(1, &atlas.texture);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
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
