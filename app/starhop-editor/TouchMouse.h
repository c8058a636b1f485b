#pragma once
// Touch drives the panels' mouse. With the made-up mouse events of touches
// turned off (one tap must be one press), the UI's SDL backend, which reads
// the mouse state, never sees a finger; this feeds it one. The first finger
// down owns the pointer until it lifts; other fingers are ignored. A tap that
// starts and ends between two frames still shows as one frame down and one
// frame up, so it clicks.
#include <cstdint>
#include <optional>

namespace starhop {

class TouchMouse {
public:
    struct Pointer {
        float x = 0, y = 0;  // window units from the top left, as the UI measures
        bool down = false;
    };

    void FingerDown(std::int64_t finger, float x, float y);
    void FingerMove(std::int64_t finger, float x, float y);
    void FingerUp(std::int64_t finger, float x, float y);
    // Lets go of a held finger where it was (the window lost focus).
    void Release();

    // Once a frame: the pointer to give the UI while a finger drives it, or
    // nothing when the mouse should have its say.
    std::optional<Pointer> Frame();

private:
    std::optional<std::int64_t> finger_;
    Pointer pointer_;
    bool pressShown_ = true;    // the press has been seen by a frame
    bool releaseShown_ = true;  // the release has been seen by a frame
};

}  // namespace starhop
