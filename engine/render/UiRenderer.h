#pragma once
// Draws the UI over the whole frame: every shown canvas's images, buttons and
// texts (engine::VisibleUi, back to front), then the OnGUI pass's buttons.
// Quads go into one vertex stream, drawn in as few calls as the font atlases
// allow.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/ui/Text.h"

namespace engine {

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> Create(std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Render(int width, int height);
    bool hasFont() const { return font_ != nullptr; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float localX, localY, halfWidth, halfHeight;
        float radius, style;  // see kFilled, kText, kOutline
    };
    static constexpr float kFilled = 0.0f, kText = 1.0f;
    // An outline's style is this plus its thickness in pixels.
    static constexpr float kOutline = 2.0f;
    UiRenderer() = default;

    // A filled part (x0..x1, y0..y1) of the rounded rectangle `shape`.
    void Fill(const Rect& shape, float x0, float y0, float x1, float y1, Color color, float radius);
    // A band `thickness` pixels wide just inside the rounded rectangle's edge.
    void Outline(const Rect& shape, float thickness, Color color, float radius);
    // The menu focus's ring round what has it: a button's rectangle, or a
    // target's in the world, with its corners' radius.
    void DrawFocus(const Rect& rect, float scale, float cornerRadius);
    // `pixelsPerEm` is the size the layout was made for; the text grows by
    // `grownBy` (the player's text size) as far as its rectangle holds it.
    void DrawText(const std::string& text, const Rect& rect, TextAnchor alignment, float pixelsPerEm, float grownBy,
                  bool bold, Color color);
    void Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color color,
              const Rect& shape, float radius, float style);
    void UseTexture(GLuint texture);
    void Flush();

    std::unique_ptr<ShaderProgram> program_;
    std::unique_ptr<Font> font_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    GLint screenUniform_ = -1;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    TextLayoutCache layouts_;  // a label is laid out again only when its text, font or rectangle changes
};

}  // namespace engine
