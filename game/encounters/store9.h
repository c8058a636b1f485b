#pragma once
// A steel building whose owner draws a shotgun, then apologises.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store9 : public engine::Behaviour {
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
    engine::Array<std::string> store7Name = {"Orbiting Supplies"};
    engine::Array<std::string> goingOutOfBusiness = encounter_words::GoingOutOfBusiness();
    engine::Array<std::string> store8Dialogue = {
        "\"Oh, I'm sorry, I thought you were Orvel Brask. Hope I didn't traumatize you. I'll give free fuel if you forget about this.\""};
    engine::Array<std::string> store7Description = {" "};
    engine::Array<std::string> strangeAnimalNames = encounter_words::StrangeAnimalNames();
    engine::Array<std::string> color = encounter_words::Colors();

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
