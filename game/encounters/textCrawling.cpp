/*
 * Reveals one line of a fixed list at a time; each press stops the running reveal, advances the
 * index and starts AnimateText on the new line.
 */
#include "game/encounters/textCrawling.h"

#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/encounters/Typewriter.h"

namespace starhop {

namespace {
constexpr float kStepSeconds = 0.03f;
}

void textCrawling::Awake() { StartCoroutine(AnimateText()); }

void textCrawling::SkipToNextText() {
    StopAllCoroutines();
    ++currentlyDisplayingText;
    // With five lines, a press at index 4 makes it 5, which wraps to 0 before AnimateText reads
    // the array.
    if (currentlyDisplayingText >= goatText.Length()) currentlyDisplayingText = 0;
    StartCoroutine(AnimateText());
}

engine::Routine textCrawling::AnimateText() {
    const engine::Ref<engine::Text> label(GetComponent<engine::Text>());
    // The label is captured by value because the routine can call back after this function has
    // returned.
    return RevealLetters(goatText[currentlyDisplayingText], kStepSeconds, [label](const std::string& shown) {
        if (label) label->text = shown;
    });
}

}  // namespace starhop
