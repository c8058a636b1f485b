#pragma once
// A store raided by a large animal: the owner tells how it rummaged through the stock.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store3 : public engine::Behaviour {
public:
    engine::Ref<engine::Text> store7Text;
    engine::Ref<engine::Text> store7LocationName;
    engine::Ref<engine::Text> store7TalkButton;
    engine::Ref<engine::Text> storeOwnerDialogue;
    engine::Ref<engine::Text> storeDescription;
    // Seconds between two letters of the reveal.
    float delay = 0.1f;
    std::string fullText;

private:
    std::string currentText;

public:
    engine::Array<std::string> firstName = encounter_words::FirstNames();
    engine::Array<std::string> secondName = encounter_words::SecondNames();
    engine::Array<std::string> animals = encounter_words::Animals();
    engine::Array<std::string> store7Name = {"Stockpile"};
    engine::Array<std::string> storeDescrisptionText = {
        "There are a bunch of boxes of food splayed across and flattened into the floor of the entrance."};
    engine::Array<std::string> store8Dialogue = {
        "As you enter, the store owner looks at you without saying anything, then stares at you while you browse."};
    engine::Array<std::string> color = encounter_words::Colors();
    // The raiders, one pool for every store3.
    inline static engine::Array<std::string> largeAnimal = {
        "bear", "armadillo", "alligator", "hyena", "walrus", "panther",
        "hippopotamus", "baboon", "buffalo", "lynx", "jaguar", "ram"};
    inline static std::string animalsString;  // never assigned or read

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();
    // Bound in the scene; does nothing.
    void LargeAniamlScreen();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
