#pragma once
// A stand-in for a label that a name or phrase generator left empty, as it
// does when a list it draws from has nothing in it: the player reads
// Fallback instead of a blank.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class EmptyLabelFallback : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Label;
    std::string Fallback;

    // After the frame's updates, so that a generator's first text is seen.
    void LateUpdate() override;
};

}  // namespace starhop
