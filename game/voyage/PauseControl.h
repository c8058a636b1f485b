#pragma once
// The voyage's pause, as the scene wires it: Escape (a phone's back key,
// the "Cancel" button) pauses and resumes, losing the window's focus pauses,
// and the fast-forward object runs only while the voyage does. FastForward
// sets the time scale every frame, so while it runs no pause or lose screen
// could hold time still; switching its object off is what lets them.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace starhop {

class PauseControl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> PauseButton;   // the status display's pause
    engine::Ref<engine::Button> ResumeButton;  // the pause screen's resume
    engine::Ref<engine::Canvas> PausePanel;
    engine::Ref<engine::Canvas> Lose;
    engine::Ref<engine::Canvas> Arrival;  // the voyage's end at the last planet
    engine::Ref<engine::GameObject> FastForwardObject;

    void Update() override;
    void LateUpdate() override;

    // Bound after the pause and resume actions, so that the change holds from
    // the very frame of the click.
    void Refresh();

private:
    bool Ended() const;

    bool wasFocused_ = true;
};

}  // namespace starhop
