#pragma once
// The size of the window (or the headless frame) in pixels; the platform sets it.
namespace engine {

struct Screen {
    inline static int width = 1280;
    inline static int height = 720;
};

}  // namespace engine
