#include "game/encounters/Typewriter.h"

#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace starhop {

engine::Routine RevealLetters(const std::string& text, const float& delay,
                              std::function<void(const std::string&)> show) {
    for (std::size_t i = 0; i <= text.size(); ++i) {
        show(text.substr(0, i));
        co_await engine::WaitForSeconds{delay};
    }
}

engine::Routine RevealScreenText(engine::Behaviour& screen, const std::string& fullText, const float& delay,
                                 std::string& currentText) {
    engine::Ref<engine::Text> label(screen.gameObject().RequireComponent<engine::Text>());
    return RevealLetters(fullText, delay, [&currentText, label](const std::string& shown) {
        currentText = shown;
        label->text = currentText;
    });
}

engine::Routine ShortPause() { co_await engine::WaitForSeconds{0.03f}; }

}  // namespace starhop
