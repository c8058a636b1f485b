/*
 * Start draws one word from each pool it uses, joins the draws into the labels and then starts a
 * letter-by-letter reveal of the owner's speech. A draw from an empty pool has no value, and
 * neither does a sentence joined from it, so that label goes blank instead of showing a gap.
 * SkipToNextText ends the reveal.
 */
#include "game/encounters/store3.h"

#include "engine/world/GameObject.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"
#include "game/encounters/Typewriter.h"
#include "game/words/WordDraw.h"

namespace starhop {

STARHOP_RESET(store3, largeAnimal);
STARHOP_RESET(store3, animalsString);
STARHOP_FIELD(store3, delay);
STARHOP_FIELD(store3, fullText);
STARHOP_STATE(store3, animalsString);
// The raiders are a list, so they are registered by hand as one string; the bool exists to run
// this call during static initialisation.
[[maybe_unused]] static const bool starhop_state_store3_largeAnimal =
    engine::StateRegistry::AddStatic("store3.largeAnimal", [] {
        std::string joined;
        // The separator goes before an item once something has been joined: "bear", then "bear,
        // armadillo".
        for (const std::string& animal : store3::largeAnimal) joined += (joined.empty() ? "" : ", ") + animal;
        return engine::ToStateValue(joined);
    });

void store3::Start() {
    const WordDrawer draw{*this, "store3"};
    const Words first = draw(firstName, "firstName");
    const Words second = draw(secondName, "secondName");
    const Words storeName = draw(store7Name, "store7Name");
    const Words description = draw(storeDescrisptionText, "storeDescrisptionText");
    const Words animal = draw(largeAnimal, "largeAnimal");
    LogWords(animal);
    const Words owner = JoinWords({first, " ", second});
    store7LocationName->text = JoinWords({owner, "'s ", storeName}).value_or("");
    storeDescription->text = description.value_or("");
    store7TalkButton->text = JoinWords({"Talk to ", owner}).value_or("");
    storeOwnerDialogue->text =
        JoinWords({owner, ": \"Howdy traveler. Just had a large ", animal,
                   " break into the store and rummage through all my inventory, would you believe it? Had to "
                   "scare it off with a shovel. Thought I was safe from them up here. You're welcome to buy "
                   "anything that's still intact, though\""})
            .value_or("");
    // The reveal starts from the composed dialogue; it runs only on a screen
    // whose own object carries the label it writes into.
    fullText = storeOwnerDialogue->text;
    currentText = fullText;
    if (GetComponent<engine::Text>()) StartCoroutine(ShowText());
}

void store3::SkipToNextText() {
    // Stopping comes first, since the reverse order would also end the pause just started.
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

void store3::LargeAniamlScreen() {}

// fullText and currentText are fields because the routine keeps using them by reference after
// Start returns.
engine::Routine store3::ShowText() { return RevealScreenText(*this, fullText, delay, currentText); }

engine::Routine store3::AnimateText() { return ShortPause(); }

}  // namespace starhop
