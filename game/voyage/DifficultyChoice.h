#pragma once
// The difficulty picked before departure: a button a level, the chosen one
// marked, and a line telling what it changes. The choice is kept as the
// preference, so the next voyage offers it again.
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "game/voyage/Difficulty.h"

namespace starhop {

class DifficultyChoice : public engine::Behaviour {
public:
    engine::Array<engine::Ref<engine::Button>> Buttons;  // Relaxed, Standard, Hard
    engine::Ref<engine::Text> Description;
    std::vector<std::string> Descriptions;  // one a level, in the buttons' order
    engine::Color ChosenColor{0.62f, 0.44f, 0.12f, 1.0f};
    engine::Color OtherColor{0.16f, 0.32f, 0.55f, 1.0f};

    std::string Chosen;  // the level's name, as shown

    void Start() override;
    void Choose(Difficulty::Level level);

    // UI actions.
    void ChooseRelaxed() { Choose(Difficulty::Level::Relaxed); }
    void ChooseStandard() { Choose(Difficulty::Level::Standard); }
    void ChooseHard() { Choose(Difficulty::Level::Hard); }

private:
    void Show(Difficulty::Level level);
};

}  // namespace starhop
