#pragma once
// Turns its object at a steady rate about its own axes: a tumbling rock, a
// turning badge. Looks only; it moves nothing that plays.
#include "engine/core/Math.h"
#include "engine/world/Behaviour.h"

namespace engine {

class Spin : public Behaviour {
public:
    Vector3 DegreesPerSecond{0.0f};

    void Update() override;
};

}  // namespace engine
