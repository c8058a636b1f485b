/*
 * Works out the prompt and the second label's colour afresh each frame, keeping no state.
 */
#include "game/crew/PickPrompt.h"

namespace starhop {

std::string PickPrompt::PromptFor(int pickState, bool staleSecondPick) {
    switch (pickState) {
        case 1:
            return staleSecondPick ? "Pick a new second shipmate: the one below is replaced."
                                   : "Now pick the second shipmate.";
        case 2: return "Crew ready: depart, or tap a candidate to start over.";
        // State 3 reads like 0, since its reset is due on the next frame.
        default: return "Pick two shipmates for the voyage, then depart.";
    }
}

void PickPrompt::LateUpdate() {
    // A second name set by the scene counts as stale too.
    const bool stale = Selection->Firstperson == 1 && Selection->SecondSelection.has_value();
    Prompt->text = PromptFor(Selection->Firstperson, stale);
    SecondName->color = stale ? StaleColor : PickedColor;
}

}  // namespace starhop
