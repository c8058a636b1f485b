#pragma once
// Splits a text file set in the scene into its lines and keeps them.
#include <optional>
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class randomWord : public engine::Behaviour {
public:
    // The text asset's contents (engine::Resources::LoadText); may be absent.
    std::optional<std::string> textFile;

    void Start() override;

    const engine::Array<std::string>& DialogLines() const { return dialogLines; }

private:
    engine::Array<std::string> dialogLines;
};

}  // namespace starhop
