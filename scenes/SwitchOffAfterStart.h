#pragma once
// Switches behaviours off once they have started: the name generators of the
// crew screen do their work when they start, and would otherwise keep drawing
// their debugging button over the screen.
#include "engine/Array.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace starhop {

class SwitchOffAfterStart : public engine::Behaviour {
public:
    engine::Array<engine::Ref<engine::Behaviour>> Targets;

    void LateUpdate() override;
};

}  // namespace starhop
