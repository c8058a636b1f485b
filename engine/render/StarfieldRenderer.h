#pragma once
// Draws a camera's Starfield: points scattered through a box around the
// camera, shifted by how far the field has travelled and wrapped within the
// box, so they stream past for ever. They sit behind everything else the
// camera draws.
#include <memory>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Starfield;

class StarfieldRenderer {
public:
    static std::unique_ptr<StarfieldRenderer> Create(std::string& error);
    ~StarfieldRenderer();
    StarfieldRenderer(const StarfieldRenderer&) = delete;
    StarfieldRenderer& operator=(const StarfieldRenderer&) = delete;

    // Into the current viewport, `viewportHeight` pixels high.
    void Render(const Starfield& stars, const Camera& camera, float viewportHeight);

private:
    static constexpr int kMaxStars = 20000;
    StarfieldRenderer() = default;

    std::unique_ptr<ShaderProgram> program_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    GLint shift_ = -1, extent_ = -1, view_ = -1, projection_ = -1, pixelSize_ = -1, color_ = -1;
};

}  // namespace engine
