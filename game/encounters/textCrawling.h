#pragma once
// The typewriter demo: steps through five fixed lines, one letter a step, and
// moves to the next line (after the last, back to the first) on each press of
// its button. A text label on its own object, if there is one, shows the
// letters so far.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/time/Routine.h"

namespace starhop {

class textCrawling : public engine::Behaviour {
public:
    void Awake() override;

    // The demo's button: the next line from its first letter.
    void SkipToNextText();

private:
    engine::Routine AnimateText();

    engine::Array<std::string> goatText = {
        "1. Quil's super awesome custom typewriter script",
        "2. You can click to skip to the next text",
        "3.All text is stored in a single string array",
        "4. Ok, now we can continue",
        "5. End Kappa",
    };
    int currentlyDisplayingText = 0;
};

}  // namespace starhop
