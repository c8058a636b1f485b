#pragma once
// An offscreen picture to render into (colour and depth), read back as
// pixels: screenshots are taken from one, so they never depend on a window
// being visible or on its size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {

class RenderTarget {
public:
    static std::unique_ptr<RenderTarget> Create(int width, int height, std::string& error);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Draws go here until UnbindAll.
    void Bind() const;
    static void UnbindAll();
    // RGBA, four bytes a pixel, the top row first.
    std::vector<std::uint8_t> ReadPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    RenderTarget(int width, int height) : width_(width), height_(height) {}
    int width_, height_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine
