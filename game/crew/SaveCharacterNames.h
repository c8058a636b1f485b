#pragma once
// Sits on the crew selection screen with nothing to do: the names are saved by
// CharacterSelection's departure.
#include "engine/world/Behaviour.h"

namespace starhop {

class SaveCharacterNames : public engine::Behaviour {};

}  // namespace starhop
