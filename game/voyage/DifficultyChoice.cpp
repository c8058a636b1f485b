/*
 * Stores a picked level through Difficulty and redraws the buttons and description to match; Start
 * only shows the stored level.
 */
#include "game/voyage/DifficultyChoice.h"

#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(DifficultyChoice, Chosen);

void DifficultyChoice::Start() { Show(Difficulty::Current()); }

void DifficultyChoice::Choose(Difficulty::Level level) {
    Difficulty::Choose(level);
    Show(level);
}

void DifficultyChoice::Show(Difficulty::Level level) {
    // The enum value indexes both Buttons and Descriptions, so their order must stay Relaxed,
    // Standard, Hard.
    const int chosen = static_cast<int>(level);
    for (int k = 0; k < Buttons.Length(); ++k) Buttons[k]->normalColor = k == chosen ? ChosenColor : OtherColor;
    // With too few descriptions the label keeps its earlier text.
    if (chosen < static_cast<int>(Descriptions.size()))
        Description->text = Descriptions[static_cast<std::size_t>(chosen)];
    Chosen = Difficulty::Name(level);
}

}  // namespace starhop
