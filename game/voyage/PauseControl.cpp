#include "game/voyage/PauseControl.h"

#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"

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
    // An ended voyage holds time still. The lose screen freezes it as it
    // opens, but fast-forward, held in that frame, may run after and speed it
    // up again; the arrival has no behaviour that would freeze it, and nothing
    // should happen to the crew after the voyage is won.
    if (Ended()) engine::Time::timeScale = 0.0f;
}

bool PauseControl::Ended() const { return Lose->enabled || Arrival->enabled; }

}  // namespace starhop
