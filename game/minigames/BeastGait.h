#pragma once
// How a beast of the hunting ground looks as it goes: walking, its body bobs
// at every step and its legs swing in pairs, faster the faster it walks;
// standing, it settles and lowers its head to graze. Looks only: the walk
// itself, and where the beast is, stay AnimalAI's.
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/minigames/AnimalAI.h"

namespace starhop {

class BeastGait : public engine::Behaviour {
public:
    engine::Ref<AnimalAI> Walker;
    engine::Ref<engine::GameObject> Body;  // bobs; carries the head and the crystals
    engine::Ref<engine::GameObject> Head;  // dips while grazing
    engine::Array<engine::Ref<engine::GameObject>> Legs;  // front left, front right, hind left, hind right
    float StrideLength = 9.0f;   // world units a full step covers
    float BobHeight = 1.4f;      // world units
    float SwingDegrees = 32.0f;  // each leg's reach either side
    float GrazeDegrees = 28.0f;  // the head's dip while standing

    void Start() override;
    void Update() override;

private:
    float phase_ = 0.0f;    // radians through the stride
    float walking_ = 0.0f;  // 0 standing .. 1 walking, eased between
    engine::Vector3 bodyAt_{0.0f};
};

}  // namespace starhop
