/*
 * RevealLetters is the timed loop; RevealScreenText finds the label up front and hands the loop a
 * callback that writes to it.
 */
#include "game/encounters/Typewriter.h"

#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/voyage/Settings.h"

namespace starhop {

engine::Routine RevealLetters(const std::string& text, const float& delay,
                              std::function<void(const std::string&)> show) {
    // The bound is inclusive so that the whole text is reached: "Joe" takes four steps, "", "J",
    // "Jo" and "Joe".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A player who asked for less motion reads the whole text at once.
        if (Settings::ReducedMotion()) i = text.size();
        show(text.substr(0, i));
        co_await engine::WaitForSeconds{delay};
    }
}

engine::Routine RevealScreenText(engine::Behaviour& screen, const std::string& fullText, const float& delay,
                                 std::string& currentText) {
    engine::Ref<engine::Text> label(screen.gameObject().RequireComponent<engine::Text>());
    // The label is captured by value because the callback outlives this call; currentText is a
    // reference and must outlive the routine.
    return RevealLetters(fullText, delay, [&currentText, label](const std::string& shown) {
        currentText = shown;
        label->text = currentText;
    });
}

engine::Routine ShortPause() { co_await engine::WaitForSeconds{0.03f}; }

}  // namespace starhop
