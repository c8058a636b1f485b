#pragma once
// Spins a planet about its own z axis at a speed drawn when it starts.
#include "engine/world/Behaviour.h"

namespace starhop {

class RotatePlanet2 : public engine::Behaviour {
public:
    int minRotaionSpeed = 0;  // degrees per second
    int MaxRoationSpeed = 0;  // excluded from the draw
    int SpeedRange = 0;       // this planet's spin

    void Start() override;
    void Update() override;
};

}  // namespace starhop
