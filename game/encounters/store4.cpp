/*
 * Composes the shop's labels from single draws, then reveals the dialogue on the screen's own
 * label. The dialogue is narration without the owner's name, so empty name pools blank the
 * location and the talk button but leave the dialogue intact.
 */
#include "game/encounters/store4.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store4, delay);
STARHOP_FIELD(store4, fullText);

void store4::Start() {
    const WordDrawer draw{*this, "store4"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words dialogue = draw(store8Dialogue, "store8Dialogue");
    const Words animal = draw(animals, "animals");
    const Words owner = JoinWords({first, " ", second});
    store7LocationName->text = JoinWords({owner, "'s ", storeName}).value_or("");
    // Drawing "dogs" gives "There's a family of dogs eating out of a bowl in front of the shop.";
    // an empty animals list blanks the whole sentence.
    storeDescription->text =
        JoinWords({"There's a family of ", animal, " eating out of a bowl in front of the shop."}).value_or("");
    store7TalkButton->text = JoinWords({"Talk to ", owner}).value_or("");
    storeOwnerDialogue->text = dialogue.value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store4::SkipToNextText() {
    // Ends the running routines of this screen, so it must come before the new one is started.
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

engine::Routine store4::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store4::AnimateText() { return ShortPause(); }

}  // namespace starhop
