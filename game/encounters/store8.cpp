/*
 * Builds a themed store around one drawn animal, then reveals the owner's farewell letter by
 * letter. Some log lines are worded differently from the labels they go with, so a change to a
 * label's text does not carry over to the log.
 */
#include "game/encounters/store8.h"

#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_FIELD(store8, delay);
STARHOP_FIELD(store8, fullText);

void store8::Start() {
    const WordDrawer draw{*this, "store8"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words farewell = draw(goingOutOfBusiness, "goingOutOfBusiness");
    // Drawn once and reused, so the store's name, the statue and the merchandise agree; a second
    // draw could name another animal. An empty pool blanks both labels.
    const Words animal = draw(strangeAnimalNames, "strangeAnimalNames");
    const Words owner = JoinWords({first, " ", second});
    // The mart is named after its statue, not its owner.
    store7LocationName->text = JoinWords({"The ", animal, " ", storeName}).value_or("");
    LogWords(JoinWords({owner, "'s ", storeName}));
    // For "Wombat" this reads "a large bronze statue of a Wombat" and "all kinds of Wombat
    // merchandise".
    storeDescription->text = JoinWords({"There is a large bronze statue of a ", animal,
                                        " outside of the store. Inside there is all kinds of ", animal,
                                        " merchandise for sale."})
                                 .value_or("");
    LogWords(JoinWords({"There is a large statue of a ", animal, " outside. Why would they do that?"}));
    const Words talk = JoinWords({"Talk to ", owner});
    store7TalkButton->text = talk.value_or("");
    LogWords(talk);
    storeOwnerDialogue->text = JoinWords({owner, ": ", farewell}).value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    // Starts as the full text; the reveal's first step replaces it with an empty prefix, or with
    // the whole text under reduced motion.
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store8::SkipToNextText() {
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

engine::Routine store8::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store8::AnimateText() { return ShortPause(); }

}  // namespace starhop
