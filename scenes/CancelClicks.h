#pragma once
// Escape (a phone's back key, the "Cancel" button) clicks a screen's way back.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace starhop {

class CancelClicks : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Target;

    void Update() override;
};

}  // namespace starhop
