/*
 * Scatters a fixed set of stars in a unit box once, uploads them, and leaves all motion to the
 * vertex shader. Create builds the program, looks up its uniforms and fills the buffer; Render
 * then sends only uniforms and draws the first stars of that buffer. Nothing is uploaded again as
 * the field travels.
 */
#include "engine/render/StarfieldRenderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/Starfield.h"

namespace engine {

namespace {

// The fract wraps each star into the box, and subtracting 0.5 centres the box on the camera: a
// place of 0.2 with a shift of 0.5 gives -0.3, wraps to 0.7 and lands at 0.2 of the extent.
// Distance is 1 at the middle of a face; the fade starts at 0.3 and reaches nothing at 1.3, which
// dims stars near where they wrap.
const char* kVertexShader = R"(
layout(location = 0) in vec4 aStar;  // place in the unit box, size 0..1
uniform vec3 uShift;
uniform float uExtent;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uPixelSize;
out float vBrightness;
void main() {
    vec3 p = (fract(aStar.xyz - uShift) - 0.5) * uExtent;
    gl_Position = uProjection * (uView * vec4(p, 1.0));
    float distance = length(p) / (0.5 * uExtent);
    vBrightness = clamp(1.3 - distance, 0.0, 1.0) * (0.7 + 0.3 * aStar.w);
    gl_PointSize = max(2.0, uPixelSize * (0.4 + 0.6 * aStar.w) * clamp(1.4 - distance, 0.5, 1.0));
}
)";

// Makes a round dot of the square point: full within a radius of 0.25, fading to nothing at 0.5,
// so the corners stay invisible.
const char* kFragmentShader = R"(
in float vBrightness;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(gl_PointCoord - vec2(0.5));
    float a = 1.0 - smoothstep(0.25, 0.5, r);
    fragColor = vec4(uColor.rgb, uColor.a * vBrightness * a);
}
)";

// The star positions come from their own small generator: drawing must never
// take numbers from the game's random sequence.
std::vector<float> ScatterStars(int count) {
    std::vector<float> stars;
    stars.reserve(static_cast<std::size_t>(count) * 4);
    // The fixed seed gives the same sky on every run. It must not be zero, since shifts and xors
    // would then yield zero for ever.
    std::uint32_t state = 0x9E3779B9u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits over 2^24 fit a float exactly, so the result lies in 0..1 and never
        // reaches 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    for (int k = 0; k < count; ++k) {
        const float x = next(), y = next(), z = next(), size = next();
        stars.insert(stars.end(), {x, y, z, size * size * size});  // mostly small, a few bright
    }
    return stars;
}

}  // namespace

std::unique_ptr<StarfieldRenderer> StarfieldRenderer::Create(std::string& error) {
    std::unique_ptr<StarfieldRenderer> renderer(new StarfieldRenderer());
    renderer->program_ = ShaderProgram::Create("starfield", kVertexShader, kFragmentShader, error);
    // The buffer names are still 0 here, which the destructor's delete calls ignore.
    if (!renderer->program_) return nullptr;
    const ShaderProgram& p = *renderer->program_;
    renderer->shift_ = p.Uniform("uShift");
    renderer->extent_ = p.Uniform("uExtent");
    renderer->view_ = p.Uniform("uView");
    renderer->projection_ = p.Uniform("uProjection");
    renderer->pixelSize_ = p.Uniform("uPixelSize");
    renderer->color_ = p.Uniform("uColor");

    // The largest count is uploaded up front, so a changed count adds or drops stars at the end
    // and moves none of the others.
    const std::vector<float> stars = ScatterStars(kMaxStars);
    glGenVertexArrays(1, &renderer->vertexArray_);
    glGenBuffers(1, &renderer->vertexBuffer_);
    glBindVertexArray(renderer->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stars.size() * sizeof(float)), stars.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return renderer;
}

StarfieldRenderer::~StarfieldRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void StarfieldRenderer::Render(const Starfield& stars, const Camera& camera, float viewportHeight) {
    const int count = std::clamp(stars.count, 0, kMaxStars);
    // Also guards the division by the extent below.
    if (count == 0 || stars.extent <= 0.0f) return;
    // The stars travel with the camera: only its turn matters, not its place.
    Matrix4 view = camera.viewMatrix();
    view[3] = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    const Matrix4 projection = camera.projectionMatrix();
    // Measured in boxes: travelling one whole extent shifts by 1, which fract turns back into the
    // same picture.
    const Vector3 shift = stars.travelled() / stars.extent;

    // ES sizes points from the shader always and has no switch for it.
    if (GlIsDesktop()) glEnable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Adds the stars' light to what is there, so their order does not matter, and leaves the
    // target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    program_->Use();
    glUniform3f(shift_, shift.x, shift.y, shift.z);
    glUniform1f(extent_, stars.extent);
    glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
    // The star size is in pixels for a viewport 720 high; at 1440 it doubles.
    glUniform1f(pixelSize_, stars.starSize * viewportHeight / 720.0f);
    glUniform4f(color_, stars.color.r, stars.color.g, stars.color.b, stars.color.a);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_POINTS, 0, count);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth writes must come back on, or later depth clears and draws would write nothing. The
    // depth test stays off for the next pass to set.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
