#include "game/voyage/FastForward.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace starhop {

// Written every frame, so it also lifts a freeze set in an earlier frame.
void FastForward::Update() {
    engine::Time::timeScale = 1.0f;
    if (engine::Input::GetButton("FastForward")) engine::Time::timeScale = 10.0f;
}

}  // namespace starhop
