#include "game/crew/CandidateButtons.h"

#include "engine/Log.h"

namespace starhop {

void LogButtonClick(int buttonIndex) {
    engine::Log::Write("You have clicked the button #" + std::to_string(buttonIndex));
}

}  // namespace starhop
