/*
 * Collects pointer and button events between frames and turns them into the state that game code
 * queries. The Queue calls only store an event and show it to observer_ when one is set;
 * BeginFrame then applies the stored events in order. SetHeldByUi does not wait for BeginFrame: it
 * goes through Hold at once.
 */
#include "engine/Input.h"

namespace engine {

bool Input::GetButton(const std::string& name) {
    auto found = buttons_.find(name);
    // The down flag counts too, so a button pressed and released within one frame still reads as
    // held for that frame.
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

// Edges come from comparing held() before and after the change, so setting a flag to the value it
// already has raises neither down nor up.
void Input::Hold(ButtonState& state, bool ButtonState::*holder, bool held) {
    const bool before = state.held();
    state.*holder = held;
    if (!before && state.held()) state.down = true;
    if (before && !state.held()) state.up = true;
}

void Input::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    // After the swap queued_ holds the previous frame's events, which must be cleared or they
    // would be applied again next frame.
    frameEvents_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& event : frameEvents_) {
        position_ = event.position;
        // A second Down while held is no new press, and an Up with nothing held is no release,
        // though both still move position_.
        if (event.action == PointerAction::Down && !held_) {
            held_ = true;
            pressedThisFrame_ = true;
        } else if (event.action == PointerAction::Up && held_) {
            held_ = false;
            releasedThisFrame_ = true;
        }
    }
    // Old edges go before the queued changes are applied; the other way round, this frame's
    // presses would be wiped.
    for (auto& [name, state] : buttons_) state.down = state.up = false;
    for (const auto& [name, down] : queuedButtons_) Hold(buttons_[name], &ButtonState::byQueue, down);
    queuedButtons_.clear();
}

void Input::SetHeldByUi(const std::string& name, bool held) { Hold(buttons_[name], &ButtonState::byUi, held); }

void Input::Reset() {
    queued_.clear();
    frameEvents_.clear();
    queuedButtons_.clear();
    buttons_.clear();
    position_ = Vector2(0.0f);
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
}

}  // namespace engine
