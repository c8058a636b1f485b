/*
 * Merges mouse and finger events into one stream of pointer events, with owner_ as the gate: a
 * press is taken only while nobody owns the pointer, and the owner's release frees it. last_
 * follows every position passed on, which gives Release a place to end the press when no real
 * release arrives.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

Vector2 PointerRouter::FromWindow(float x, float y, Vector2 windowSize, Vector2 drawableSize) {
    // A window without a size falls back to a scale of 1. With a 100 by 50 window on a 200 by 100
    // drawable both scales are 2, and (0, 49) becomes (1, 1).
    const float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f;
    // The centre of the pixel pointed at, so a point on the bottom row is inside the screen.
    return {(x + 0.5f) * sx, drawableSize.y - (y + 0.5f) * sy};
}

Vector2 PointerRouter::FromFinger(float x, float y, Vector2 drawableSize) {
    // Clamping comes before the flip: y = 1.02 on a drawable 100 pixels high gives 0, not -2.
    return {std::clamp(x, 0.0f, 1.0f) * drawableSize.x, (1.0f - std::clamp(y, 0.0f, 1.0f)) * drawableSize.y};
}

void PointerRouter::MouseDown(Vector2 position) {
    if (owner_ != Owner::None) return;
    owner_ = Owner::Mouse;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Down, position);
}

void PointerRouter::MouseMove(Vector2 position) {
    // A hovering mouse still moves the pointer; a finger holding it does not let it.
    if (owner_ == Owner::Finger) return;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Move, position);
}

void PointerRouter::MouseUp(Vector2 position) {
    if (owner_ != Owner::Mouse) return;
    owner_ = Owner::None;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Up, position);
}

void PointerRouter::FingerDown(std::int64_t finger, Vector2 position) {
    if (owner_ != Owner::None) return;
    owner_ = Owner::Finger;
    finger_ = finger;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Down, position);
}

void PointerRouter::FingerMove(std::int64_t finger, Vector2 position) {
    if (owner_ != Owner::Finger || finger != finger_) return;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Move, position);
}

void PointerRouter::FingerUp(std::int64_t finger, Vector2 position) {
    // Further fingers are not remembered, so lifting one cannot end the owner's press.
    if (owner_ != Owner::Finger || finger != finger_) return;
    owner_ = Owner::None;
    last_ = position;
    Input::QueuePointer(Input::PointerAction::Up, position);
}

void PointerRouter::Release() {
    if (owner_ == Owner::None) return;
    // With the owner gone, a late MouseUp or FingerUp stops at its owner check, and no second Up
    // is queued.
    owner_ = Owner::None;
    Input::QueuePointer(Input::PointerAction::Up, last_);
}

}  // namespace engine
