#pragma once
// A ghost's shack with an honesty box; the sign is signed with the owner's name.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store5 : public engine::Behaviour {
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
    engine::Array<std::string> store7Name = {"Shack"};
    engine::Array<std::string> storeDescrisptionText = {
        "The store grows cold as you approach. The handle starts to freeze onto your hand as you touch it."};
    engine::Array<std::string> store8Dialogue = {
        "There's no one in the store, but you feel a strange presence on your skin. There's a small wooden box with a slot on top next to a sign that reads 'Please pay here, thank you' - "};
    engine::Array<std::string> color = encounter_words::Colors();

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
