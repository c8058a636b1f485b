/*
 * Draws the frame's UI as quads in screen pixels with the origin at the bottom left. Render sets
 * the GL state and walks the visible elements; Fill, Outline and DrawText turn them into vertices
 * through Push, which only queues them. Flush uploads and draws the queue when the atlas changes
 * and at the end of Render, so quads keep the order they were queued in. It relies on the program,
 * vertex array and buffer that Render binds, so the drawing methods work only after that setup.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusTarget.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Positions arrive in pixels and are mapped to clip space: with uScreen 1280 wide, x = 0 gives -1,
// 640 gives 0 and 1280 gives 1.
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // offset from the shape's centre, its half size
layout(location = 4) in vec2 aStyle;  // corner radius; 1 for text, 2 + thickness for an outline
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vStyle;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The style picks how coverage is found: near 1 reads the atlas, a square fill stays at 1, and the
// rest use the distance d, negative inside the shape. An outline 3 pixels thick has style 5: at d
// = -1 both clamps give 1, at d = -4 the second is 0.5 - 4 + 3 = -0.5, so 0, and the middle stays
// clear.
const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vStyle;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
void main() {
    float coverage = 1.0;
    if (vStyle.y > 0.5 && vStyle.y < 1.5) {
        coverage = texture(uAtlas, vUv).r;
    } else if (vStyle.x > 0.0 || vStyle.y > 1.5) {
        // Signed distance to the rounded rectangle, one pixel of soft edge;
        // an outline keeps only a band that far inside the edge.
        vec2 q = abs(vShape.xy) - vShape.zw + vStyle.x;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vStyle.x;
        coverage = clamp(0.5 - d, 0.0, 1.0);
        if (vStyle.y > 1.5) coverage *= clamp(0.5 + d + (vStyle.y - 2.0), 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A label on a button that cannot be pressed is dimmed with it.
bool OnDisabledButton(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    const Button* button = parent ? WorldList<Button>::FirstOn(parent->gameObject()) : nullptr;
    return button && button->enabled && !button->interactable;
}

}  // namespace

// Needs a current GL context. Returns null when the shader program cannot be made; a missing font
// is no failure, as DrawText then draws nothing.
std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
    std::unique_ptr<UiRenderer> ui(new UiRenderer());
    ui->program_ = ShaderProgram::Create("UI", kVertexShader, kFragmentShader, error);
    if (!ui->program_) return nullptr;
    ui->screenUniform_ = ui->program_->Uniform("uScreen");
    ui->font_ = Font::Load();

    glGenVertexArrays(1, &ui->vertexArray_);
    glGenBuffers(1, &ui->vertexBuffer_);
    glBindVertexArray(ui->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, ui->vertexBuffer_);
    const GLsizei stride = sizeof(Vertex);
    // Floats per attribute, in the order of Vertex's fields and the shader's locations; all three
    // must change together. The byte offsets come out as 0, 8, 16, 32 and 48 in a vertex of 56
    // bytes.
    const int sizes[] = {2, 2, 4, 4, 2};
    std::size_t offset = 0;
    for (GLuint k = 0; k < 5; ++k) {
        glEnableVertexAttribArray(k);
        // The vertex array records the buffer bound at this call, so vertexBuffer_ must be bound
        // before the loop.
        glVertexAttribPointer(k, sizes[k], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(sizes[k]) * sizeof(float);
    }
    glBindVertexArray(0);
    return ui;
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Queues two triangles for the quad. Each vertex carries its offset from the centre of `shape`,
// not of the quad, so a partly filled bar is still cut by the corners of the whole shape.
void UiRenderer::Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color color,
                      const Rect& shape, float radius, float style) {
    const Vector2 centre = shape.center();
    const float hw = shape.width * 0.5f, hh = shape.height * 0.5f;
    auto vertex = [&](float x, float y, float u, float v) {
        vertices_.push_back({x, y, u, v, color.r, color.g, color.b, color.a, x - centre.x, y - centre.y, hw, hh,
                             radius, style});
    };
    // Texture rows run top down, screen rows bottom up.
    vertex(x0, y0, u0, v1);
    vertex(x1, y0, u1, v1);
    vertex(x1, y1, u1, v0);
    vertex(x0, y0, u0, v1);
    vertex(x1, y1, u1, v0);
    vertex(x0, y1, u0, v0);
}

void UiRenderer::Fill(const Rect& shape, float x0, float y0, float x1, float y1, Color color, float radius) {
    if (color.a <= 0.0f || x1 <= x0 || y1 <= y0) return;
    // A radius over half the shorter side would break the distance formula: 30 on a 100 by 20
    // shape becomes 10.
    radius = std::clamp(radius, 0.0f, std::min(shape.width, shape.height) * 0.5f);
    Push(x0, y0, x1, y1, 0, 0, 0, 0, color, shape, radius, kFilled);
}

void UiRenderer::Outline(const Rect& shape, float thickness, Color color, float radius) {
    if (color.a <= 0.0f || thickness <= 0.0f) return;
    radius = std::clamp(radius, 0.0f, std::min(shape.width, shape.height) * 0.5f);
    Push(shape.x, shape.y, shape.x + shape.width, shape.y + shape.height, 0, 0, 0, 0, color, shape, radius,
         kOutline + thickness);
}

// Two rings around the button, a dark one under a bright one, so the focus
// shows on light and dark backgrounds alike; a gap keeps them off the
// button's own edge.
void UiRenderer::DrawFocus(const Rect& r, float scale, float corner) {
    const float unit = std::max(1.0f, scale);
    const float gap = 3.0f * unit, ring = 3.0f * unit, shadow = 1.5f * unit;
    const auto around = [&r](float by) { return Rect{r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by}; };
    // At unit 1 this is 7.5: the dark band runs from 7.5 to 1.5 pixels outside the button and the
    // bright one from 6 to 3, leaving 1.5 dark pixels on either side. Corner radii grow by the
    // same distances, which keeps the curves parallel.
    const float outer = gap + ring + shadow;
    Outline(around(outer), ring + 2.0f * shadow, Color{0.0f, 0.0f, 0.0f, 0.55f}, corner + outer);
    Outline(around(gap + ring), ring, Color{0.96f, 0.97f, 1.0f, 1.0f}, corner + gap + ring);
}

void UiRenderer::UseTexture(GLuint texture) {
    if (texture == texture_) return;
    // Queued glyphs refer to the old atlas and must be drawn before it is replaced. Fills and
    // outlines never sample it, so they join whichever batch is open.
    Flush();
    texture_ = texture;
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void UiRenderer::DrawText(const std::string& text, const Rect& rect, TextAnchor alignment, float pixelsPerEm,
                          float grownBy, bool bold, Color color) {
    if (!font_ || text.empty() || color.a <= 0.0f || pixelsPerEm < 1.0f) return;
    // Whole pixel sizes: 16.4 grown by 1.5 gives a least size of 16 and a preferred one of 25.
    const int least = static_cast<int>(std::lround(pixelsPerEm));
    const int preferred = static_cast<int>(std::lround(pixelsPerEm * grownBy));
    // The key holds the rectangle's size but not its position or the colour, so a label that moves
    // or fades reuses its layout.
    const LaidOutText& layout = layouts_.Get({text, bold, least, preferred, rect.width, rect.height}, [&] {
        const std::u32string letters = TextLayout::DecodeUtf8(text);
        // Smaller sizes are tried with the preferred atlas scaled down (a face's
        // measures scale with its size), so a smaller size is baked only once chosen.
        const Font::Atlas& probe = font_->AtlasFor(bold, preferred);
        const int size = TextLayout::FitSize(least, preferred, [&](int candidate) {
            const float k = static_cast<float>(candidate) / static_cast<float>(preferred);
            const FontMetrics metrics{probe.metrics.ascent * k, probe.metrics.descent * k,
                                      probe.metrics.lineHeight * k};
            const auto lines =
                TextLayout::Wrap(letters, rect.width + 0.5f, [&](char32_t c) { return probe.glyph(c).advance * k; });
            return TextLayout::Fits(lines, rect, metrics);
        });
        const Font::Atlas& atlas = font_->AtlasFor(bold, size);
        const auto advance = [&atlas](char32_t c) { return atlas.glyph(c).advance; };
        // Half a pixel of slack, so a text that just fits is not wrapped by rounding.
        return LaidOutText{size, TextLayout::Wrap(letters, rect.width + 0.5f, advance)};
    });
    const std::vector<TextLine>& lines = layout.lines;
    const Font::Atlas& atlas = font_->AtlasFor(bold, layout.pixelsPerEm);
    UseTexture(atlas.texture);
    const std::vector<Vector2> origins = TextLayout::Place(lines, rect, alignment, atlas.metrics);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        float pen = std::round(origins[k].x);
        const float baseline = std::round(origins[k].y);
        for (char32_t c : lines[k].text) {
            const Font::Glyph& g = atlas.glyph(c);
            if (g.right > g.left)
                Push(pen + g.left, baseline + g.bottom, pen + g.right, baseline + g.top, g.u0, g.v0, g.u1, g.v1,
                     color, rect, 0.0f, kText);
            pen += g.advance;
        }
    }
}

void UiRenderer::Render(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1, so an opaque target stays opaque: half-transparent
    // over 1 gives 0.5 + 0.5 = 1, where the colour factor would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    texture_ = 0;

    const Button* focusedButton = FocusNavigator::focused();
    std::optional<UiElement> focused;
    float uiScale = 1.0f;  // rings round targets in the world grow with the UI
    for (const UiElement& element : VisibleUi()) {
        // Kept as a copy and drawn after the loop, so that no later element covers the ring.
        if (focusedButton && element.button == focusedButton) focused = element;
        uiScale = std::max(uiScale, element.scale);
        const Rect& r = element.rect;
        if (element.image || element.button) {
            Color color = element.image ? element.image->color : Color::white();
            if (element.button) color = Tint(color, element.button->currentColor());
            const float radius = element.image ? element.image->cornerRadius * element.scale : 0.0f;
            float x1 = r.x + r.width, y1 = r.y + r.height;
            if (element.image) {
                // A horizontal fill grows from the left, any other from the bottom: 0.25 of a 200
                // pixel wide image stops 50 pixels in.
                const float fill = std::clamp(element.image->fillAmount, 0.0f, 1.0f);
                if (element.image->fillMethod == Image::FillMethod::Horizontal)
                    x1 = r.x + r.width * fill;
                else
                    y1 = r.y + r.height * fill;
            }
            Fill(r, r.x, r.y, x1, y1, color, radius);
        }
        if (element.text) {
            Color color = element.text->color;
            if (OnDisabledButton(*element.object)) color.a *= 0.5f;
            DrawText(element.text->text, r, element.text->alignment, element.text->fontSize * element.scale,
                     Text::sizeScale, element.text->bold, color);
        }
    }

    if (focused)
        DrawFocus(focused->rect, focused->scale,
                  focused->image ? focused->image->cornerRadius * focused->scale : 0.0f);
    if (const FocusTarget* target = FocusNavigator::focusedTarget())
        if (const std::optional<FocusTarget::Area> area = target->FocusArea())
            DrawFocus(area->rect, uiScale, area->cornerRadius);

    // Immediate-mode buttons: rectangles with a top-left origin, pressed while
    // the pointer is held on them.
    const Button look;
    const Vector3 pointer = Input::mousePosition();
    for (const GUI::DrawnButton& button : GUI::DrawnThisPass()) {
        // Flips y to the bottom-left origin: at height 720, a button at y = 10 and 40 high starts
        // at 720 - 10 - 40 = 670.
        const Rect r{button.rect.x, static_cast<float>(height) - button.rect.y - button.rect.height,
                     button.rect.width, button.rect.height};
        const bool pressed = Input::GetMouseButton(0) && r.Contains(Vector2(pointer));
        Fill(r, r.x, r.y, r.x + r.width, r.y + r.height, pressed ? look.pressedColor : look.normalColor,
             std::min(r.height * 0.2f, 8.0f));
        // Text takes 42% of the height, so 40 pixels give 16.8, rounded to 17. Growth of 1 means
        // the player's text size does not apply here.
        DrawText(button.label, r, TextAnchor::MiddleCenter, std::clamp(r.height * 0.42f, 11.0f, 48.0f), 1.0f, false,
                 Color::white());
    }
    // Must run before the vertex array is unbound, or the last batch would be lost.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    if (font_) font_->EndFrame();
    layouts_.EndFrame();
}

}  // namespace engine
