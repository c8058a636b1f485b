#pragma once
// A store with a family of animals eating out of a bowl at its door.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store4 : public engine::Behaviour {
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
    engine::Array<std::string> store7Name = {
        "Hoard",
        "Rations"};
    engine::Array<std::string> storeDescrisptionText = {
        "The store grows cold as you approach. The handle starts to freeze onto your hand as you touch it."};
    engine::Array<std::string> store8Dialogue = {
        "As you enter, the store owner looks at you without saying anything, then stares at you while you browse."};
    engine::Array<std::string> color = encounter_words::Colors();

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
