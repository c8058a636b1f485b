/*
 * Turns the frame's pointer events into clicks: BeginPass records where the pointer went down, and
 * Button reports a click when a release and that press both fall inside its rectangle.
 */
#include "engine/ui/GUI.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
Vector2 TopLeft(Vector2 bottomLeft) { return {bottomLeft.x, Screen::height - bottomLeft.y}; }
}  // namespace

// The press position is kept between passes, because the release may come in a later frame.
void GUI::BeginPass() {
    drawn_.clear();
    for (const Input::PointerEvent& event : Input::FrameEvents())
        if (event.action == Input::PointerAction::Down) pressPosition_ = TopLeft(event.position);
}

bool GUI::Button(const Rect& rect, const std::string& label) {
    drawn_.push_back({rect, label});
    for (const Input::PointerEvent& event : Input::FrameEvents())
        if (event.action == Input::PointerAction::Up && rect.Contains(TopLeft(event.position)) &&
            rect.Contains(pressPosition_))
            return true;
    return false;
}

}  // namespace engine
