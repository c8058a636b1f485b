/*
 * Builds a framebuffer from two renderbuffers, one for colour and one for depth with stencil, and
 * copies its colour back to memory. Create either returns a target that GL reports complete, or
 * null with the reason in error. The calls here, the destructor included, need a current GL
 * context, and unbinding goes back to framebuffer 0.
 */
#include "engine/render/RenderTarget.h"

#include <cstring>

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, std::string& error) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Tested before anything is allocated; the limit applies to width and height separately.
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        error = "a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture is beyond this GL, which renders at most " + std::to_string(largest) + " pixels a side";
        return nullptr;
    }
    std::unique_ptr<RenderTarget> target(new RenderTarget(width, height));
    glGenFramebuffers(1, &target->framebuffer_);
    glGenRenderbuffers(1, &target->colour_);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the GL cannot render offscreen (framebuffer status " + std::to_string(status) + ")";
        // The half-built target is destroyed on this return, and its destructor deletes the three
        // GL objects.
        return nullptr;
    }
    return target;
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void RenderTarget::UnbindAll() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height_));
    // Binding for reading leaves the framebuffer that draws go to as it was.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3, row
    // 0 comes from row 2 and row 1 stays in place.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height_ - 1 - y) * row], row);
    return topDown;
}

}  // namespace engine
