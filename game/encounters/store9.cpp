/*
 * Composes the labels of one encounter screen from drawn words, then reveals the owner's dialogue
 * if the screen's own object carries a label. Start draws each word once and builds all four
 * labels from those draws. It must fill fullText before it starts ShowText, because the reveal is
 * handed that field together with currentText.
 */
#include "game/encounters/store9.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store9, delay);
STARHOP_FIELD(store9, fullText);

void store9::Start() {
    const WordDrawer draw{*this, "store9"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words dialogue = draw(store8Dialogue, "store8Dialogue");
    const Words colour = draw(color, "color");
    // Joined once and used three times below, so the sign, the talk button and the dialogue all
    // name the same owner.
    const Words owner = JoinWords({first, " ", second});
    // A join that yields no value leaves its label empty.
    store7LocationName->text = JoinWords({owner, "'s ", storeName}).value_or("");
    storeDescription->text = JoinWords({"The entire building is made of steel. There is a ", colour,
                                        " hue through the cracks of the automated doors."})
                                 .value_or("");
    store7TalkButton->text = JoinWords({"Talk to ", owner}).value_or("");
    storeOwnerDialogue->text =
        JoinWords({"As you enter, the store owner points a shotgun at you.\n\n\n", owner, ": ", dialogue})
            .value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store9::SkipToNextText() {
    // Stopping comes first, since in the other order the new routine would be stopped as well.
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

engine::Routine store9::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store9::AnimateText() { return ShortPause(); }

}  // namespace starhop
