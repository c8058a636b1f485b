/*
 * Lets the player pick two shipmates by clicking buttons, then stores both names and loads the
 * next scene. Firstperson drives it as the number of picks standing: clicks move it from 0 to 1 to
 * 2, and a further click goes back to 1 with a new first pick. TaskOnClick records the picks,
 * while Update brings the buttons and labels into line with them each time it runs.
 */
#include "game/crew/CharacterSelection.h"

#include "engine/core/Errors.h"
#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/loop/SceneManager.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/CandidateButtons.h"

namespace starhop {

namespace {

engine::StateValue PickState(const std::optional<std::string>& pick) {
    if (pick) return *pick;
    return nullptr;
}

// The member pointer is captured by value, so one reader serves either pick and is applied to
// whichever component it is given.
void AddPickField(const char* fieldName, std::optional<std::string> CharacterSelection::*pick) {
    engine::StateRegistry::AddField(
        "CharacterSelection", fieldName,
        [pick](const engine::Component& c) -> std::optional<engine::StateValue> {
            // A component of another type gives nullopt, which is distinct from the null value of
            // a pick not made.
            if (auto* typed = engine::ComponentCast<const CharacterSelection>(&c)) return PickState(typed->*pick);
            return std::nullopt;
        });
}

// A pick that was never made reads as null.
[[maybe_unused]] const bool pickFieldsAdded = [] {
    // Runs during static initialization; the bool exists only to trigger it.
    AddPickField("FirstSelction", &CharacterSelection::FirstSelction);
    AddPickField("SecondSelection", &CharacterSelection::SecondSelection);
    return true;
}();

// Throws if the button has no text below it. TaskOnClick calls this before changing any pick or
// Firstperson, so a throw leaves the selection as it was.
std::string CandidateName(const engine::Button& button) {
    const engine::GameObject& object = button.gameObject();
    if (auto* label = object.GetComponentInChildren<engine::Text>()) return label->text;
    throw engine::MissingReferenceError("candidate button '" + object.name + "' has no name label");
}

}  // namespace

STARHOP_FIELD(CharacterSelection, FirstNumberSelection);
STARHOP_FIELD(CharacterSelection, SecondNumberSelection);
STARHOP_FIELD(CharacterSelection, Firstperson);

void CharacterSelection::Start() { BindCandidateClicks(Shipmates, *this); }

// Clicks on 4, 1 and 0 in turn give first pick 4, second pick 1, then first pick 0 with
// Firstperson back at 1, so the next click chooses the second.
void CharacterSelection::TaskOnClick(int buttonIndex) {
    switch (Firstperson) {
        case 0:
            LogButtonClick(buttonIndex, *Shipmates[buttonIndex]);
            FirstSelction = CandidateName(*Shipmates[buttonIndex]);
            engine::Log::Write(*FirstSelction);
            FirstNumberSelection = buttonIndex;
            engine::Log::Write("First Shipmate" + *FirstSelction);
            Firstperson = 1;
            break;
        case 1:
            SecondSelection = CandidateName(*Shipmates[buttonIndex]);
            engine::Log::Write("Second Shipmate" + *SecondSelection);
            SecondNumberSelection = buttonIndex;
            Firstperson = 2;
            break;
        case 2:
            // A click with two picks standing starts a new pair.
            FirstSelction = CandidateName(*Shipmates[buttonIndex]);
            engine::Log::Write(*FirstSelction);
            for (int k = 0; k < Shipmates.Length(); ++k) Shipmates[k]->interactable = true;
            FirstNumberSelection = buttonIndex;
            // Must follow the loop, which would otherwise enable this button again.
            Shipmates[buttonIndex]->interactable = false;
            Firstperson = 1;
            break;
        default:
            break;
    }
}

void CharacterSelection::Update() {
    // A value of 3 asks for a restart: it becomes 0 and the second pick is dropped.
    if (Firstperson == 3) {
        Firstperson = 0;
        SecondSelection.reset();
    } else if (Firstperson == 2) {
        Shipmates[SecondNumberSelection]->interactable = false;
    } else if (Firstperson == 1) {
        Shipmates[FirstNumberSelection]->interactable = false;
    }
    // An empty pick leaves its label's text unchanged.
    if (FirstSelction) FirstShipmateName->text = *FirstSelction;
    if (SecondSelection) SecondShipmateName->text = *SecondSelection;
    // Also turns departure off again when a third click takes Firstperson back to 1.
    Depart->interactable = Firstperson > 1;
}

void CharacterSelection::DepartGo() {
    // The button only allows this with two picks; a direct call without them
    // must not store a missing name for the game to show.
    if (!FirstSelction || !SecondSelection) {
        engine::Log::Write("Cannot depart: two shipmates must be picked first");
        return;
    }
    // Both names are stored before the scene that uses them is requested.
    engine::Prefs::SetString("FirstShipmate", *FirstSelction);
    engine::Prefs::SetString("SecondShipmate", *SecondSelection);
    engine::SceneManager::LoadScene("Program");
}

}  // namespace starhop
