#pragma once
// Mouse and touch both drive the engine's one primary pointer. Whichever
// presses first owns the pointer until it lets go; meanwhile the other is
// ignored, as are further fingers, so one tap is always one press. Converts
// the platform's coordinates to screen pixels with the origin at the bottom
// left and queues the events on engine::Input. Knows nothing of SDL, so it
// can be tested on its own.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class PointerRouter {
public:
    // Window coordinates (whole units from the top left, as the mouse
    // reports them) to the screen point at the centre of that unit, scaled to
    // the drawable for high-density displays.
    static Vector2 FromWindow(float x, float y, Vector2 windowSize, Vector2 drawableSize);
    // Finger coordinates, normalised 0..1 from the top left and possibly a
    // little outside, to screen pixels inside the drawable.
    static Vector2 FromFinger(float x, float y, Vector2 drawableSize);

    // Positions are screen pixels (bottom-left origin).
    void MouseDown(Vector2 position);
    void MouseMove(Vector2 position);
    void MouseUp(Vector2 position);
    void FingerDown(std::int64_t finger, Vector2 position);
    void FingerMove(std::int64_t finger, Vector2 position);
    void FingerUp(std::int64_t finger, Vector2 position);
    // Lets go of a held pointer where it last was (the window lost focus and
    // may never see the release).
    void Release();

private:
    enum class Owner { None, Mouse, Finger };
    Owner owner_ = Owner::None;
    std::int64_t finger_ = 0;
    Vector2 last_{0.0f};
};

}  // namespace engine
