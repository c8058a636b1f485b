#include "game/encounters/store5.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store5, delay);
STARHOP_FIELD(store5, fullText);

void store5::Start() {
    const WordDrawer draw{*this, "store5"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words description = draw(storeDescrisptionText, "storeDescrisptionText");
    const Words dialogue = draw(store8Dialogue, "store8Dialogue");
    const Words owner = JoinWords({first, " ", second});
    store7LocationName->text = JoinWords({owner, "'s ", storeName}).value_or("");
    storeDescription->text = description.value_or("");
    store7TalkButton->text = JoinWords({"Talk to ", owner, "'s Ghost"}).value_or("");
    // The sign's text ends in " - ": the owner's name signs it.
    storeOwnerDialogue->text = JoinWords({dialogue, owner}).value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store5::SkipToNextText() {
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

engine::Routine store5::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store5::AnimateText() { return ShortPause(); }

}  // namespace starhop
