/*
 * Feeds the frame's pointer events through a press, hold and release cycle kept in static state:
 * pressed_ remembers the button that took the press, so a release can tell whether it ends on the
 * same one. UpdateHold follows each event and mirrors a held HoldButton into Input. Focus
 * navigation runs last, after the pointer's clicks.
 */
#include "engine/ui/EventSystem.h"

#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

Button* TopmostButtonAt(Vector2 point) {
    const std::vector<UiElement> elements = VisibleUi();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->button && it->rect.Contains(point)) return it->button;
    return nullptr;
}

bool UiCovers(Vector2 point) {
    for (const UiElement& element : VisibleUi())
        if (CatchesPresses(element) && element.rect.Contains(point)) return true;
    return false;
}

}  // namespace

// Each listener runs guarded on its own, so one that throws leaves the others
// to run; it runs from a copy, as a listener may add listeners to its button.
void Button::Click() {
    // Indexed with the size read anew, so a listener added during the click also runs in it, and
    // growth of the vector invalidates nothing the loop holds.
    for (std::size_t k = 0; k < onClick_.size(); ++k) {
        const std::function<void()> listener = onClick_[k];
        RunGuarded("a click", gameObject().name, listener);
    }
}

void EventSystem::Dispatch() {
    for (const Input::PointerEvent& event : Input::FrameEvents()) {
        if (event.action == Input::PointerAction::Down) {
            if (Button* old = pressed_.get()) old->pressed_ = false;
            pressOnUi_ = UiCovers(event.position);
            Button* button = TopmostButtonAt(event.position);
            pressed_ = button && button->interactable ? button : nullptr;
            if (Button* now = pressed_.get()) now->pressed_ = true;
        } else if (event.action == Input::PointerAction::Up) {
            Button* button = pressed_.get();
            pressed_ = nullptr;
            if (button) {
                button->pressed_ = false;
                if (button->interactable && TopmostButtonAt(event.position) == button) button->Click();
            }
        }
        // Run per event, so a press and release within one frame both reach Input.
        UpdateHold(event.position);
    }
    // With no events the held button may still have been hidden, disabled or
    // removed since the last frame.
    if (Input::FrameEvents().empty() && (pressed_ || !heldVirtualButton_.empty()))
        UpdateHold(Vector2(Input::mousePosition()));
    FocusNavigator::Navigate();
}

void EventSystem::UpdateHold(Vector2 pointer) {
    std::string holding;
    if (auto* hold = dynamic_cast<HoldButton*>(pressed_.get())) {
        // Sliding off ends the hold but pressed_ stays, so sliding back on with the pointer still
        // down resumes it.
        const bool over = hold->interactable && TopmostButtonAt(pointer) == hold;
        static_cast<Button*>(hold)->pressed_ = over;
        if (over) holding = hold->virtualButton;
    }
    if (holding == heldVirtualButton_) return;
    // The old name is released before the new one is held; an unchanged name has returned above,
    // so Input hears only of changes.
    if (!heldVirtualButton_.empty()) Input::SetHeldByUi(heldVirtualButton_, false);
    if (!holding.empty()) Input::SetHeldByUi(holding, true);
    heldVirtualButton_ = holding;
}

void EventSystem::Reset() {
    pressed_ = nullptr;
    pressOnUi_ = false;
    if (!heldVirtualButton_.empty()) Input::SetHeldByUi(heldVirtualButton_, false);
    heldVirtualButton_.clear();
    FocusNavigator::Forget();
}

}  // namespace engine
