#pragma once
// Default word pools that several encounter screens carry with the same
// contents. Each screen copies them into its own fields at construction, so
// changing one screen's copy changes nothing elsewhere.
#include <string>

#include "engine/core/Array.h"

namespace starhop::encounter_words {

// The owners' first names, 32 of them.
const engine::Array<std::string>& FirstNames();
// The owners' surnames, 25 of them; store7 keeps the first nine.
const engine::Array<std::string>& SecondNames();
// Colours, 27 of them.
const engine::Array<std::string>& Colors();
// The animals of store3 and store4.
const engine::Array<std::string>& Animals();
// The statue animals of store8 and store9, 14 of them.
const engine::Array<std::string>& StrangeAnimalNames();
// The ruined owner's farewell (store8, store9).
const engine::Array<std::string>& GoingOutOfBusiness();

}  // namespace starhop::encounter_words
