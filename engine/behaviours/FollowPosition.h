#pragma once
// Keeps an object at a target's position plus an offset, without taking the
// target's rotation or scale: a badge under a spinning planet.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

namespace engine {

class FollowPosition : public Behaviour {
public:
    Ref<GameObject> Target;
    Vector3 Offset{0.0f};

    void LateUpdate() override;
};

}  // namespace engine
