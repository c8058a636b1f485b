#pragma once
// Holds a text file reference and does nothing with it.
#include <optional>
#include <string>

#include "engine/world/Behaviour.h"

namespace starhop {

class textTest : public engine::Behaviour {
public:
    // The text asset's contents (engine::Resources::LoadText); may be absent.
    std::optional<std::string> textFile;
};

}  // namespace starhop
