/*
 * Folds touch events into one pointer: the finger methods update it and clear a "shown" flag, and
 * Frame sets at most one flag back per call, so a press and its lift land in separate frames.
 */
#include "app/starhop-editor/TouchMouse.h"

namespace starhop {

void TouchMouse::FingerDown(std::int64_t finger, float x, float y) {
    if (finger_ || !releaseShown_) return;
    finger_ = finger;
    pointer_ = {x, y, true};
    pressShown_ = false;
}

void TouchMouse::FingerMove(std::int64_t finger, float x, float y) {
    if (finger_ != finger) return;
    pointer_.x = x;
    pointer_.y = y;
}

void TouchMouse::FingerUp(std::int64_t finger, float x, float y) {
    if (finger_ != finger) return;
    FingerMove(finger, x, y);
    Release();
}

void TouchMouse::Release() {
    if (!finger_) return;
    finger_.reset();
    pointer_.down = false;
    releaseShown_ = false;
}

std::optional<TouchMouse::Pointer> TouchMouse::Frame() {
    if (!pressShown_) {
        pressShown_ = true;
        // A quick tap has already cleared pointer_.down, so down is forced here.
        return Pointer{pointer_.x, pointer_.y, true};
    }
    if (finger_) return pointer_;
    if (!releaseShown_) {
        releaseShown_ = true;
        return pointer_;
    }
    return std::nullopt;
}

}  // namespace starhop
