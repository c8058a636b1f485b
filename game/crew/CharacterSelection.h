#pragma once
// The crew selection screen: two picks from a row of candidate buttons, the
// labels that show them, and the departure that stores both names and opens
// the game.
#include <optional>
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace starhop {

class CharacterSelection : public engine::Behaviour {
public:
    // Each candidate's name is the text of the first label on its button or
    // among the button's children.
    engine::Array<engine::Ref<engine::Button>> Shipmates;
    // No value until a pick is made (or the scene sets one); a missing pick
    // leaves its label as it is.
    std::optional<std::string> FirstSelction;
    std::optional<std::string> SecondSelection;
    int FirstNumberSelection = 0;
    int SecondNumberSelection = 0;
    engine::Color newColor;
    engine::Color newColor2;
    engine::Ref<engine::Button> Depart;
    engine::Ref<engine::Text> FirstShipmateName;
    engine::Ref<engine::Text> SecondShipmateName;
    // 0 no pick, 1 first pick made, 2 both picks made, 3 reset on the next frame.
    int Firstperson = 0;

    void Start() override;
    void Update() override;

    void TaskOnClick(int buttonIndex);
    // The departure button.
    void DepartGo();
};

}  // namespace starhop
