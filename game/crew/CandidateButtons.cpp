/*
 * Logs a candidate button's click with its index, giving the button's object name as context.
 */
#include "game/crew/CandidateButtons.h"

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"

namespace starhop {

void LogButtonClick(int buttonIndex, const engine::Button& button) {
    engine::Log::Write("You have clicked the button #" + std::to_string(buttonIndex), button.gameObject().name);
}

}  // namespace starhop
