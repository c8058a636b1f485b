#pragma once
// Draws a frame of the loaded scene with the current GL context: every
// enabled camera in depth order into its viewport (its clear, its starfield,
// lit and unlit meshes, then sprites), then the UI over the whole frame.
// It reads the scene through its lists of what is drawn (WorldList), not by
// walking every object, and changes nothing in it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StarfieldRenderer.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class Camera;

class Renderer {
public:
    // Needs a current OpenGL 3.3 core (or OpenGL ES 3.0) context; null, with
    // the reason in `error`, when the context falls short.
    static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Into the framebuffer that is bound, `width` × `height` pixels (the size
    // engine::Screen should hold).
    void Render(int width, int height);

    bool hasFont() const { return ui_->hasFont(); }

private:
    struct MeshDraw {
        const MeshCache::GpuMesh* gpu;
        Matrix4 model;
        Color color;
        bool lit;
        Vector3 centre;  // world bounds
        float radius;
    };
    struct SpriteDraw {
        Matrix4 model;
        Color color;
        SpriteRenderer::Shape shape;
        int sortingOrder;
        Vector3 centre;
        float radius;
    };
    struct SpriteVertex {
        float x, y, z, r, g, b, a;
        float localX, localY, shape;
    };
    Renderer() = default;

    void Gather();
    void RenderCamera(const Camera& camera, int x, int y, int width, int height);
    void DrawMeshes(const Matrix4& viewProjection, const Vector4 (&planes)[6], const Vector3& eye, bool opaque);
    void DrawSprites(const Matrix4& viewProjection, const Vector4 (&planes)[6], const Vector3& eye);

    std::unique_ptr<ShaderProgram> meshProgram_, spriteProgram_;
    std::unique_ptr<StarfieldRenderer> starfield_;
    std::unique_ptr<UiRenderer> ui_;
    MeshCache meshes_;
    GLint mvp_ = -1, normalMatrix_ = -1, color_ = -1, lit_ = -1, sun_ = -1, spriteViewProjection_ = -1;
    GLuint spriteArray_ = 0, spriteBuffer_ = 0;

    // This frame's scene, gathered once for every camera.
    std::vector<MeshDraw> meshDraws_;
    std::vector<SpriteDraw> spriteDraws_;
    std::vector<SpriteVertex> spriteVertices_;
    std::vector<std::size_t> order_;
};

}  // namespace engine
