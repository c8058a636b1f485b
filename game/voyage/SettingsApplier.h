#pragma once
// Puts the stored text size into effect for every label, from a scene's
// first frame and after every change.
#include "engine/world/Behaviour.h"

namespace starhop {

class SettingsApplier : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
};

}  // namespace starhop
