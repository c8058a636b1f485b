#pragma once
// A diagnostic for a set of buttons: logs which one was clicked.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace starhop {

class retrieveNameText : public engine::Behaviour {
public:
    engine::Array<engine::Ref<engine::Button>> Shipmates;
    engine::Ref<engine::Text> retrieveTheName;

    void Start() override;
    void TaskOnClick(int buttonIndex);
};

}  // namespace starhop
