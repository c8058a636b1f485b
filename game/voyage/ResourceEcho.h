#pragma once
// Shows a resource of the status display again where the status display is
// hidden, as on a mini-game's bar: the label's text after Prefix, in the
// label's colour, so a warning's colour carries over too.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class ResourceEcho : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Source;  // a label of the status display
    engine::Ref<engine::Text> Target;
    std::string Prefix;

    // After the frame's updates, which write the status display.
    void LateUpdate() override;
};

}  // namespace starhop
