/*
 * Collects pointer and button events as they arrive and applies them together in BeginFrame, so
 * queued input does not change state in the middle of a frame. Press and release edges last one
 * frame for ordinary updates; a second set of pointer edges serves fixed steps, which may run
 * several times in a frame or not at all. The observer is told of each event when it is queued,
 * not when it is applied.
 */
#include "engine/input/Input.h"

namespace engine {

bool Input::GetButton(const std::string& name) {
    auto found = buttons_.find(name);
    // A press and release queued within one frame leave held() false, so the down edge makes such
    // a tap count for that frame.
    return found != buttons_.end() && (found->second.held() || found->second.down);
}

bool Input::GetButtonDown(const std::string& name) {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.down;
}

bool Input::GetButtonUp(const std::string& name) {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.up;
}

void Input::QueuePointer(PointerAction action, Vector2 position) {
    queued_.push_back({action, position});
    if (observer_) {
        QueuedEvent event;
        event.kind = QueuedEvent::Kind::Pointer;
        event.action = action;
        event.position = position;
        observer_(event);
    }
}

void Input::QueueButton(const std::string& name, bool down) {
    queuedButtons_.emplace_back(name, down);
    if (observer_) {
        QueuedEvent event;
        event.kind = QueuedEvent::Kind::Button;
        event.button = name;
        event.down = down;
        observer_(event);
    }
}

// Edges compare held() before and after, so a change by one holder that leaves it the same raises
// none.
void Input::Hold(ButtonState& state, bool ButtonState::*holder, bool held) {
    const bool before = state.held();
    state.*holder = held;
    if (!before && state.held()) state.down = true;
    if (before && !state.held()) state.up = true;
}

void Input::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    // Swapping reuses both buffers; whatever is queued from here on waits for the next frame.
    frameEvents_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& event : frameEvents_) {
        position_ = event.position;
        if (event.action == PointerAction::Down && !held_) {
            held_ = true;
            pressedThisFrame_ = true;
        } else if (event.action == PointerAction::Up && held_) {
            held_ = false;
            releasedThisFrame_ = true;
        }
    }
    pressedForFixedStep_ = pressedThisFrame_ || pressCarried_;
    releasedForFixedStep_ = releasedThisFrame_ || releaseCarried_;
    // Old edges go before the queue is applied. Those raised later by SetHeldByUi therefore last
    // until the next BeginFrame.
    for (auto& [name, state] : buttons_) state.down = state.up = false;
    for (const auto& [name, down] : queuedButtons_) Hold(buttons_[name], &ButtonState::byQueue, down);
    queuedButtons_.clear();
}

void Input::EndFixedStep() {
    inFixedStep_ = false;
    // Cleared after one step, so further steps in the same frame do not see the same press again.
    pressedForFixedStep_ = releasedForFixedStep_ = false;
}

void Input::EndFixedSteps() {
    // An edge of this frame that no step saw waits for the next frame's
    // steps; one that has already waited a frame (time stood still) is dropped.
    pressCarried_ = pressedForFixedStep_ && pressedThisFrame_;
    // A release in a frame without steps is carried once; in the next frame releasedThisFrame_ is
    // false, so it is not carried again.
    releaseCarried_ = releasedForFixedStep_ && releasedThisFrame_;
}

void Input::SetHeldByUi(const std::string& name, bool held) { Hold(buttons_[name], &ButtonState::byUi, held); }

// Buttons are forgotten without an up edge, and the observer stays set.
void Input::Reset() {
    queued_.clear();
    frameEvents_.clear();
    queuedButtons_.clear();
    buttons_.clear();
    position_ = Vector2(0.0f);
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    inFixedStep_ = pressedForFixedStep_ = releasedForFixedStep_ = pressCarried_ = releaseCarried_ = false;
}

}  // namespace engine
