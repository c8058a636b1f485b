#include "engine/Input.h"

namespace engine {

bool Input::GetButton(const std::string& name) {
    auto found = buttons_.find(name);
    return found != buttons_.end() && (found->second.held || found->second.down);
}

bool Input::GetButtonDown(const std::string& name) {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.down;
}

bool Input::GetButtonUp(const std::string& name) {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.up;
}

void Input::QueuePointer(PointerAction action, Vector2 position) { queued_.push_back({action, position}); }

void Input::QueueButton(const std::string& name, bool down) { queuedButtons_.emplace_back(name, down); }

void Input::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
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
    for (auto& [name, state] : buttons_) state.down = state.up = false;
    for (const auto& [name, down] : queuedButtons_) {
        ButtonState& state = buttons_[name];
        if (down && !state.held) state.down = true;
        if (!down && state.held) state.up = true;
        state.held = down;
    }
    queuedButtons_.clear();
}

void Input::Reset() {
    queued_.clear();
    frameEvents_.clear();
    queuedButtons_.clear();
    buttons_.clear();
    position_ = Vector2(0.0f);
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
}

}  // namespace engine
