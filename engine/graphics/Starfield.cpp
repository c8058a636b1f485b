/*
 * Moves the field along the unit direction each frame and wraps every axis.
 */
#include "engine/graphics/Starfield.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void Starfield::Update() {
    const float length = glm::length(direction);
    if (length <= 0.0f || extent <= 0.0f) return;
    travelled_ += direction / length * (speed * Time::deltaTime);
    for (int axis = 0; axis < 3; ++axis) {
        travelled_[axis] = std::fmod(travelled_[axis], extent);
        // fmod keeps the sign: -10 in a box of 160 becomes 150.
        if (travelled_[axis] < 0.0f) travelled_[axis] += extent;
    }
}

}  // namespace engine
