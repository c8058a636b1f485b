#pragma once
// Shows one line of a randomWord's text on a label, drawn at random once the
// lines have been read. Blank lines are never drawn; with no line to draw, or
// no generator to draw from, the label shows Fallback.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "game/crew/randomWord.h"

namespace starhop {

class DialogLine : public engine::Behaviour {
public:
    engine::Ref<randomWord> Lines;
    engine::Ref<engine::Text> Label;
    std::string Fallback;

    // randomWord reads its lines when it starts, which may come after this
    // behaviour's own start; the draw waits for it.
    void Update() override;

private:
    bool drawn_ = false;
};

}  // namespace starhop
