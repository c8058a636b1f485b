#include "game/crew/CandidateButtons.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace starhop {

void LogButtonClick(int buttonIndex, const engine::Button& button) {
    engine::Log::Write("You have clicked the button #" + std::to_string(buttonIndex), button.gameObject());
}

}  // namespace starhop
