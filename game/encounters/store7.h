#pragma once
// A store whose owner warns of pirates.
// Composes its labels once, before its first frame, from its word pools.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/encounters/EncounterWords.h"

namespace starhop {

class store7 : public engine::Behaviour {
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
    int currentlyDisplayingText = 0;

public:
    engine::Array<std::string> firstName = encounter_words::FirstNames();
    // Only the first nine surnames, "Shah" to "Strickland".
    engine::Array<std::string> secondName = {encounter_words::SecondNames().begin(),
                                             encounter_words::SecondNames().begin() + 9};
    engine::Array<std::string> store7Name = {
        "Gas Station and Pharamacy",
        "Market and Pharmacy",
        "Rest Stop",
        "Travel Shop",
        "Shop Of Knick Knacks",
        "House Of Space Food and Goods",
        "Star River Confectionaries"};
    engine::Array<std::string> pirateWarningDialogue = {
        "\"I saw some pirates wandering around Star River. You can't trust them. Be careful.\"",
        "\"Listen, kid. I just saw some pirates wandering around, so keep your eyes peeled.\"",
        "\"You a pirate? Okay, good. You need to be careful around these parts, you never know when they'll pop out at you. I'm prepared.\"",
        "\"You're not from around here are you? I can tell, you look scared. Listen, pirates frequent this area. They're known to invade ships and steal all your supplies. I would stock up while you can\""};
    engine::Array<std::string> store7Description = {
        " 'A small dingy shop held up by wood. It's about to fall over.' "};

    void Start() override;

    // Stops a running reveal where it is.
    void SkipToNextText();

private:
    engine::Routine ShowText();
    engine::Routine AnimateText();
};

}  // namespace starhop
