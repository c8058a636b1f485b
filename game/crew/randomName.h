#pragma once
// Shows a random full name built from two word lists set in the scene.
#include <string>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace starhop {

class randomName : public engine::Behaviour {
public:
    engine::Ref<engine::Text> randomNameText;
    engine::Array<std::string> firstName;
    engine::Array<std::string> secondName;

    void Start() override;
};

}  // namespace starhop
