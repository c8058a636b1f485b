#pragma once
// Says on the crew selection screen which pick it waits for. After a new
// first pick the second label keeps showing the earlier second pick until a
// new one replaces it; the prompt then asks for a new second pick and that
// label is dimmed, so that a disabled Depart never looks like a crew that is
// ready to go.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "game/crew/CharacterSelection.h"

namespace starhop {

class PickPrompt : public engine::Behaviour {
public:
    engine::Ref<CharacterSelection> Selection;
    engine::Ref<engine::Text> Prompt;
    engine::Ref<engine::Text> SecondName;
    engine::Color PickedColor;  // the second label while it names a pick
    engine::Color StaleColor;   // while it names a pick that is being replaced

    // After CharacterSelection has written its labels for the frame.
    void LateUpdate() override;

    // The prompt for a pick state, and whether a second pick awaits replacing.
    static std::string PromptFor(int pickState, bool staleSecondPick);
};

}  // namespace starhop
