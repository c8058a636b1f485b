#pragma once
// A greenhouse of a store whose owner talks about plants.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store6 : public engine::Behaviour {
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
    engine::Array<std::string> store7Name = {"Greenhouse"};
    engine::Array<std::string> storeDescrisptionText = {
        "The shop appears to be someone's house. There's a neon light in a shape of a planet struggling to stay lit."};
    engine::Array<std::string> store8Dialogue = {
        "Did you know plants are alive? They communicate with each other through energy. I was once able to intercept a robbery because the shameplant's leaves folded in when the robber entered the store. I thank it every day."};
    engine::Array<std::string> color = encounter_words::Colors();

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
