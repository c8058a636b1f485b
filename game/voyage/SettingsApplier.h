#pragma once
// Puts the stored settings into effect from a scene's first frame and after
// every change: the text size for every label, and the palette for every
// label already coloured by meaning, shown or hidden, so a switch of palette
// recolours a shipmate's condition at once rather than at its next change.
#include "engine/world/Behaviour.h"

namespace starhop {

class SettingsApplier : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    bool safeColours_ = false;
};

}  // namespace starhop
