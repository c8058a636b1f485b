/*
 * The warning, location and talk lines are each composed once and kept, so that label and log show
 * the same draw. The warning goes to two labels and then to fullText, which the reveal spells out
 * on the screen's own label.
 */
#include "game/encounters/store7.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store7, delay);
STARHOP_FIELD(store7, fullText);

void store7::Start() {
    const WordDrawer draw{*this, "store7"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words warning = draw(pirateWarningDialogue, "pirateWarningDialogue");
    const Words description = draw(store7Description, "store7Description");
    const Words owner = JoinWords({first, " ", second});
    // An empty warning pool or a missing name leaves no value here, which blanks both labels that
    // use it.
    const Words warningLine = JoinWords({owner, ": ", warning});
    store7Text->text = warningLine.value_or("");
    LogWords(warningLine);
    // With the draws "Joe", "Knox" and "Rest Stop" this is "Joe Knox's Rest Stop".
    const Words location = JoinWords({owner, "'s ", storeName});
    store7LocationName->text = location.value_or("");
    LogWords(location);
    storeDescription->text = description.value_or("");
    const Words talk = JoinWords({"Talk to ", owner});
    store7TalkButton->text = talk.value_or("");
    LogWords(talk);
    storeOwnerDialogue->text = warningLine.value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store7::SkipToNextText() {
    StopAllCoroutines();
    currentlyDisplayingText = 0;
    StartCoroutine(AnimateText());
}

// Changing fullText during a reveal alters the remaining steps, since it is passed by reference.
engine::Routine store7::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store7::AnimateText() { return ShortPause(); }

}  // namespace starhop
