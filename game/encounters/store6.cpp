/*
 * Draws the words, fills the labels and hands the finished dialogue to the reveal, which reads it
 * from fullText at each step.
 */
#include "game/encounters/store6.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store6, delay);
STARHOP_FIELD(store6, fullText);

void store6::Start() {
    const WordDrawer draw{*this, "store6"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words description = draw(storeDescrisptionText, "storeDescrisptionText");
    const Words dialogue = draw(store8Dialogue, "store8Dialogue");
    // Both names are needed: if either pool is empty, owner has no value, and the location, talk
    // button and dialogue end up blank while the description still shows.
    const Words owner = JoinWords({first, " ", second});
    store7LocationName->text = JoinWords({owner, "'s ", storeName}).value_or("");
    storeDescription->text = description.value_or("");
    store7TalkButton->text = JoinWords({"Talk to ", owner}).value_or("");
    // Narration and speech form one string, parted by two blank lines; a missing name or dialogue
    // therefore blanks the narration as well.
    storeOwnerDialogue->text =
        JoinWords({"You walk into the store. There are plants hanging from the ceiling and lined around the "
                   "walls.\n\n\n",
                   owner, ": ", dialogue})
            .value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    // The other labels are complete by now, so a screen without its own label loses only the
    // animation.
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store6::SkipToNextText() {
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

engine::Routine store6::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store6::AnimateText() { return ShortPause(); }

}  // namespace starhop
