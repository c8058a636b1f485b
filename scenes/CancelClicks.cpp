/*
 * Turns a Cancel press into a click on the target button, and ignores the press while that button
 * is not interactable.
 */
#include "scenes/CancelClicks.h"

#include "engine/Input.h"

namespace starhop {

void CancelClicks::Update() {
    if (engine::Input::GetButtonDown("Cancel") && Target->interactable) Target->Click();
}

}  // namespace starhop
