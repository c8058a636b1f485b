#pragma once
// Letter-by-letter reveals for the encounter screens and the typewriter demo.
#include <functional>
#include <string>

#include "engine/world/Behaviour.h"
#include "engine/time/Routine.h"

namespace starhop {

// For i = 0, 1, ..., text length: hands the first i letters to `show`, then
// waits `delay` seconds of game time; with reduced motion the whole text at
// the first step. Text and delay are read again at each
// step, so the caller's fields must outlive the routine (they do: a routine
// lives inside the behaviour that owns them).
engine::Routine RevealLetters(const std::string& text, const float& delay,
                              std::function<void(const std::string&)> show);

// An encounter screen's reveal: each prefix of fullText goes to currentText
// and to the text label on the screen's own object (which must carry one).
engine::Routine RevealScreenText(engine::Behaviour& screen, const std::string& fullText, const float& delay,
                                 std::string& currentText);

// An encounter screen's AnimateText: one wait of 0.03 seconds.
engine::Routine ShortPause();

}  // namespace starhop
