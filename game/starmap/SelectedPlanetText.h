#pragma once
// Shows on a map label the text that the chosen planet carries on its own
// object: the planet the selection arrow stands on, which is where the map
// moves the arrow when a planet is pressed. With no planet chosen the label
// shows Unchosen.
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

namespace starhop {

class SelectedPlanetText : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Arrow;
    engine::Array<engine::Ref<engine::GameObject>> Planets;  // each with a Text of its own
    engine::Ref<engine::Text> Label;
    std::string Unchosen;

    void LateUpdate() override;
};

}  // namespace starhop
