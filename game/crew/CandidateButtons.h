#pragma once
// What the two crew selection behaviours share about their candidate buttons.
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace starhop {

// One listener per button, in order; the listener of button i calls
// target.TaskOnClick(i), and throws instead of calling into a destroyed target.
template <class Target>
void BindCandidateClicks(const engine::Array<engine::Ref<engine::Button>>& buttons, Target& target) {
    for (int i = 0; i < buttons.Length(); ++i)
        buttons[i]->AddListener([ref = engine::Ref<Target>(target), i] { ref->TaskOnClick(i); });
}

// "You have clicked the button #<index>", with the button as the line's context.
void LogButtonClick(int buttonIndex, const engine::Button& button);

}  // namespace starhop
