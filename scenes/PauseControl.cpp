#include "scenes/PauseControl.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/StateRegistry.h"
#include "engine/Time.h"

namespace starhop {

STARHOP_FIELD(PauseControl, FastForwardObject);

void PauseControl::Update() {
    const bool lostFocus = wasFocused_ && !engine::Application::isFocused;
    wasFocused_ = engine::Application::isFocused;
    if (Ended()) return;
    if (engine::Input::GetButtonDown("Cancel"))
        (PausePanel->enabled ? ResumeButton : PauseButton)->Click();
    else if (lostFocus && !PausePanel->enabled)
        PauseButton->Click();
}

void PauseControl::LateUpdate() { Refresh(); }

void PauseControl::Refresh() {
    FastForwardObject->SetActive(!PausePanel->enabled && !Ended());
    // The lose screen holds time still by itself; the arrival has no behaviour
    // that would, and nothing should happen to the crew after the voyage is won.
    if (Arrival->enabled && !Lose->enabled) engine::Time::timeScale = 0.0f;
}

bool PauseControl::Ended() const { return Lose->enabled || Arrival->enabled; }

}  // namespace starhop
