#pragma once
#include "engine/world/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A body moved by its velocity in every physics step. There is no gravity and
// no collision response: the game needs motion and contact events only.
class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};
    bool isKinematic = false;  // a kinematic body is moved by its transform alone

    void Attached() override;
    void Detached() override;
};

}  // namespace engine
