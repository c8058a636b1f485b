/*
 * Draws a frame of the world: meshes, sprites and starfields for the enabled cameras, then the
 * user interface over the whole picture. Render first has Gather list what can be drawn, once for
 * all cameras; RenderCamera then culls and sorts those lists for its own view through DrawMeshes
 * and DrawSprites. The draw lists point into the mesh cache, so the cache is swept after the last
 * draw. The passes share GL state and the index list order_, so each sets what it needs and puts
 * back what the next one relies on.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Starfield.h"

namespace engine {

namespace {

// Normals have a matrix of their own, worked out in DrawMeshes. Their length may change on the
// way, so the fragment shader normalises them again.
const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// "Standard": the sun and a sky-to-ground ambient over the material colour;
// "Unlit": the colour as it is.
const char* kMeshFragmentShader = R"(
in vec3 vNormal;
uniform vec4 uColor;
uniform float uLit;
uniform vec3 uSunDirection;
layout(location = 0) out vec4 fragColor;
void main() {
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float sun = max(dot(n, uSunDirection), 0.0);
    vec3 ambient = mix(vec3(0.15, 0.14, 0.17), vec3(0.34, 0.36, 0.42), 0.5 + 0.5 * n.y);
    vec3 lit = uColor.rgb * (ambient + vec3(1.0, 0.96, 0.9) * (0.85 * sun));
    fragColor = vec4(mix(uColor.rgb, lit, uLit), uColor.a);
}
)";

// Positions arrive in world space already, so one matrix serves a whole batch of sprites and they
// go out in a single draw call.
const char* kSpriteVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aShape;  // place in the unit square, which shape
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vShape;
void main() {
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Every sprite is one quad; its shape is cut out by a distance to its edge,
// which also smooths the edge over one pixel.
const char* kSpriteFragmentShader = R"(
in vec4 vColor;
in vec3 vShape;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = vShape.xy;
    float d;
    if (vShape.z < 0.5) d = max(abs(p.x), abs(p.y)) - 0.5;
    else if (vShape.z < 1.5) d = length(p) - 0.5;
    else if (vShape.z < 2.5) d = max(-0.5 - p.y, (abs(p.x) + 0.5 * p.y - 0.25) * 0.894427);
    else d = (abs(p.x) + abs(p.y) - 0.5) * 0.707107;
    float coverage = clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
    if (coverage <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

// Towards the sun: above, to the left and behind a camera looking along +z.
const Vector3 kSunDirection = glm::normalize(Vector3(-0.45f, 0.7f, -0.55f));

// The first three columns are the images of the axes, so their lengths are the scales along them:
// a scale of (1, 3, 2) gives 3. Taking the largest keeps a bounding sphere big enough when the
// scale is uneven.
float LargestScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

// The six planes of the view volume, each pointing inwards.
void FrustumPlanes(const Matrix4& m, Vector4 (&planes)[6]) {
    // GLM indexes by column first, so the rows have to be picked out. A point is inside when -w <=
    // x <= w, and likewise for y and z; the left side, x + w >= 0, is therefore row3 + row0. The
    // planes are not normalised, which Visible allows for.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
        row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
}

// False when the sphere lies wholly behind one plane. The radius is scaled by the normal's length
// instead of normalising the plane: for plane (2, 0, 0, 2), a centre at x = -2 and radius 0.5, -2
// < -1, so it is culled. A sphere outside near a corner may still pass, which costs a draw but
// loses nothing.
bool Visible(const Vector4 (&planes)[6], const Vector3& centre, float radius) {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius * glm::length(Vector3(p))) return false;
    return true;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
    const int version = GlVersion();
    if (GlIsDesktop() ? version < 33 : version < 30) {
        error = std::string("the renderer needs OpenGL 3.3 or OpenGL ES 3.0; this context offers ") +
                (GlIsDesktop() ? "OpenGL " : "OpenGL ES ") + std::to_string(version / 10) + "." +
                std::to_string(version % 10);
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->meshProgram_ = ShaderProgram::Create("mesh", kMeshVertexShader, kMeshFragmentShader, error);
    if (!renderer->meshProgram_) return nullptr;
    renderer->spriteProgram_ = ShaderProgram::Create("sprite", kSpriteVertexShader, kSpriteFragmentShader, error);
    if (!renderer->spriteProgram_) return nullptr;
    renderer->starfield_ = StarfieldRenderer::Create(error);
    if (!renderer->starfield_) return nullptr;
    renderer->ui_ = UiRenderer::Create(error);
    if (!renderer->ui_) return nullptr;

    const ShaderProgram& mesh = *renderer->meshProgram_;
    renderer->mvp_ = mesh.Uniform("uModelViewProjection");
    renderer->normalMatrix_ = mesh.Uniform("uNormalMatrix");
    renderer->color_ = mesh.Uniform("uColor");
    renderer->lit_ = mesh.Uniform("uLit");
    renderer->sun_ = mesh.Uniform("uSunDirection");
    renderer->spriteViewProjection_ = renderer->spriteProgram_->Uniform("uViewProjection");

    glGenVertexArrays(1, &renderer->spriteArray_);
    glGenBuffers(1, &renderer->spriteBuffer_);
    glBindVertexArray(renderer->spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->spriteBuffer_);
    glEnableVertexAttribArray(0);
    // Three floats of position, four of colour from float 3, three of shape from float 7: the
    // order in which DrawSprites fills a vertex. Each call also records the buffer bound at that
    // moment, so the buffer must be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);
    return renderer;
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &spriteBuffer_);
    glDeleteVertexArrays(1, &spriteArray_);
}

void Renderer::Gather() {
    meshDraws_.clear();
    spriteDraws_.clear();
    WorldList<MeshRenderer>::ForEachTakingPart([this](const MeshRenderer& renderer) {
        if (!renderer.sharedMaterial) return;
        const MeshFilter* filter = WorldList<MeshFilter>::FirstOn(renderer.gameObject());
        if (!filter) return;
        const MeshCache::GpuMesh* gpu = meshes_.Get(filter->mesh);
        if (!gpu) return;
        const Material& material = *renderer.sharedMaterial;
        const Matrix4 model = renderer.transform().localToWorldMatrix();
        // A material without a shader counts as lit.
        const bool lit = !material.shader() || material.shader()->name() != "Unlit";
        meshDraws_.push_back({gpu, model, material.color, lit, Vector3(model * Vector4(gpu->boundsCentre, 1.0f)),
                              gpu->boundsRadius * LargestScale(model)});
    });
    WorldList<SpriteRenderer>::ForEachTakingPart([this](const SpriteRenderer& sprite) {
        if (sprite.color.a <= 0.0f) return;
        const Matrix4 model = sprite.transform().localToWorldMatrix();
        // Half the diagonal of the unit square is about 0.7071, so 0.71 reaches its corners. The
        // centre is the matrix's translation column.
        spriteDraws_.push_back({model, sprite.color, sprite.shape, sprite.sortingOrder, Vector3(model[3]),
                                0.71f * LargestScale(model)});
    });
}

void Renderer::Render(int width, int height) {
    Gather();
    // A scissor left on would confine the clear below to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : Camera::allEnabled()) {
        const Rect r = camera->pixelRect();
        // The edges are rounded, not the sizes, so that neighbouring views meet exactly. Two views
        // 400.5 wide, at 0 and at 400.5, become pixels 0 to 401 and 401 to 801, with no gap or
        // overlap.
        const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
        const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
        if (x1 > x0 && y1 > y0) RenderCamera(*camera, x0, y0, x1 - x0, y1 - y0);
    }
    glDisable(GL_SCISSOR_TEST);
    ui_->Render(width, height);
    meshes_.Sweep();
}

void Renderer::RenderCamera(const Camera& camera, int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // The viewport does not limit glClear; the scissor does, and so keeps this camera from wiping
    // the others' rectangles.
    glEnable(GL_SCISSOR_TEST);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colour stays, so this camera draws over what is already in its rectangle.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Starfield* stars = WorldList<Starfield>::FirstOn(camera.gameObject());
    if (stars && stars->enabled) starfield_->Render(*stars, camera, static_cast<float>(height));

    const Matrix4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    Vector4 planes[6];
    FrustumPlanes(viewProjection, planes);
    const Vector3 eye = camera.transform().position();
    // Solid meshes go first to fill the depth buffer; the two blended passes after them test
    // against it but do not write to it.
    DrawMeshes(viewProjection, planes, eye, true);
    DrawSprites(viewProjection, planes, eye);
    DrawMeshes(viewProjection, planes, eye, false);
}

void Renderer::DrawMeshes(const Matrix4& viewProjection, const Vector4 (&planes)[6], const Vector3& eye,
                          bool opaque) {
    order_.clear();
    for (std::size_t k = 0; k < meshDraws_.size(); ++k) {
        const MeshDraw& draw = meshDraws_[k];
        // An alpha even slightly below 1 puts a mesh in the see-through pass. Culling is done
        // here, as it depends on the camera.
        if ((draw.color.a >= 1.0f) == opaque && Visible(planes, draw.centre, draw.radius)) order_.push_back(k);
    }
    if (order_.empty()) return;
    // See-through meshes go far to near, over everything solid.
    if (!opaque)
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return glm::length(meshDraws_[a].centre - eye) > glm::length(meshDraws_[b].centre - eye);
        });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(opaque ? GL_TRUE : GL_FALSE);
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque pixel gives
        // 0.5 + 1 * 0.5 = 1. With the colour's factors it would give 0.75 and leave the picture
        // partly transparent.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Front faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    meshProgram_->Use();
    glUniform3fv(sun_, 1, glm::value_ptr(kSunDirection));
    for (std::size_t k : order_) {
        const MeshDraw& draw = meshDraws_[k];
        const glm::mat3 linear(draw.model);
        // A mirrored object turns its triangles' winding round.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling;
        // the model matrix itself would tilt them. Translation plays no part, hence the 3x3
        // matrix.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        const Matrix4 mvp = viewProjection * draw.model;
        glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(color_, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
        glUniform1f(lit_, draw.lit ? 1.0f : 0.0f);
        glBindVertexArray(draw.gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, draw.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    // DrawSprites does not set culling itself and relies on its being off, so that sprites show
    // from behind as well. Depth writes go back on for the next clear.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawSprites(const Matrix4& viewProjection, const Vector4 (&planes)[6], const Vector3& eye) {
    order_.clear();
    for (std::size_t k = 0; k < spriteDraws_.size(); ++k)
        if (Visible(planes, spriteDraws_[k].centre, spriteDraws_[k].radius)) order_.push_back(k);
    if (order_.empty()) return;
    // By sorting order, then far to near so nearer ones cover farther ones.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        const SpriteDraw &sa = spriteDraws_[a], &sb = spriteDraws_[b];
        // Sorting order outranks distance: a sprite of order 1 at 50 units is drawn after one of
        // order 0 at 5 units, and so covers it.
        if (sa.sortingOrder != sb.sortingOrder) return sa.sortingOrder < sb.sortingOrder;
        return glm::length(sa.centre - eye) > glm::length(sb.centre - eye);
    });
    static const Vector2 kQuad[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f},
                                    {-0.5f, -0.5f}, {0.5f, 0.5f},  {0.5f, -0.5f}};
    spriteVertices_.clear();
    for (std::size_t k : order_) {
        const SpriteDraw& sprite = spriteDraws_[k];
        // The shader chooses by thresholds halfway between whole numbers, so 1 falls between 0.5
        // and 1.5 and is cut out as a circle.
        const float shape = static_cast<float>(sprite.shape);
        for (const Vector2& p : kQuad) {
            // The corner is moved into the world here, while the untouched p goes along for the
            // shader to measure the shape's edge in the unit square.
            const Vector4 world = sprite.model * Vector4(p, 0.0f, 1.0f);
            spriteVertices_.push_back({world.x, world.y, world.z, sprite.color.r, sprite.color.g, sprite.color.b,
                                       sprite.color.a, p.x, p.y, shape});
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Solid meshes still hide sprites, but a sprite leaves no depth of its own, so overlapping
    // sprites are layered purely by the sort above.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    spriteProgram_->Use();
    glUniformMatrix4fv(spriteViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    // The buffer is refilled for each camera, since culling and sorting differ between views.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVertices_.size() * sizeof(SpriteVertex)),
                 spriteVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(spriteVertices_.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
