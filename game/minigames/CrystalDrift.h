#pragma once
// Loose crystals drifting over the hunting ground while a hunt runs: one
// leaves a random spawn point every IntervalSeconds, turned as that point
// is, and its Crystal rule moves it on until its lifetime is over or it
// reaches an "Edge".
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/minigames/HuntingMiniGame.h"

namespace starhop {

class CrystalDrift : public engine::Behaviour {
public:
    engine::Ref<HuntingMiniGame> Hunt;
    engine::Ref<engine::GameObject> CrystalTemplate;  // carries a Crystal
    engine::Array<engine::Ref<engine::GameObject>> Spawnpoints;
    float IntervalSeconds = 0.0f;

    void Update() override;

private:
    float timer_ = 0.0f;
};

}  // namespace starhop
