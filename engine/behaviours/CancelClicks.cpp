/*
 * Clicks Target in the frame "Cancel" goes down, provided Target is interactable.
 */
#include "engine/behaviours/CancelClicks.h"

#include "engine/input/Input.h"

namespace engine {

void CancelClicks::Update() {
    if (engine::Input::GetButtonDown("Cancel") && Target->interactable) Target->Click();
}

}  // namespace engine
