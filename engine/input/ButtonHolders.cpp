/*
 * Keeps the two maps in step, so that Input hears only of a button's count leaving zero or
 * returning to it.
 */
#include "engine/input/ButtonHolders.h"

#include "engine/input/Input.h"

namespace engine {

void ButtonHolders::Hold(Control control, const std::string& button) {
    if (Holds(control)) return;
    heldBy_[control] = button;
    if (holderCount_[button]++ == 0) Input::QueueButton(button, true);
}

void ButtonHolders::Release(Control control) {
    const auto held = heldBy_.find(control);
    if (held == heldBy_.end()) return;
    // A copy, because erasing the entry destroys the string that the lines below still need.
    const std::string button = held->second;
    heldBy_.erase(held);
    if (--holderCount_[button] == 0) {
        holderCount_.erase(button);
        Input::QueueButton(button, false);
    }
}

void ButtonHolders::ReleaseAll() {
    while (!heldBy_.empty()) Release(heldBy_.begin()->first);
}

}  // namespace engine
