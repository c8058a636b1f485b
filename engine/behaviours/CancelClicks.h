#pragma once
// Escape (a phone's back key, the "Cancel" button) clicks a screen's way back.
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class CancelClicks : public Behaviour {
public:
    Ref<Button> Target;

    void Update() override;
};

}  // namespace engine
