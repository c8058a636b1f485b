#pragma once
// Catching the drifting crystals of a hunt: a tap that meets one (the first
// collider along the line of sight carries a Crystal) adds CrystalsPerCatch
// to the hunt's gathered crystals, leaves a sparkle that its own timer
// removes, and takes the crystal away. The tap is a shot of the hunt as well,
// and costs its bullet as any shot does.
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/minigames/HuntingMiniGame.h"

namespace starhop {

class CrystalCatch : public engine::Behaviour {
public:
    engine::Ref<HuntingMiniGame> Hunt;
    int CrystalsPerCatch = 0;
    engine::Ref<engine::GameObject> Sparkle;  // a template that removes itself
    int Caught = 0;

    void Update() override;
};

}  // namespace starhop
