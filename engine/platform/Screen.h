#pragma once
// The size of the frame in pixels, and the pixels to a unit of the host's
// window; the frame loop copies them from the platform every frame.
namespace engine {

struct Screen {
    inline static int width = 1280;
    inline static int height = 720;
    inline static float pixelDensity = 1.0f;
};

}  // namespace engine
