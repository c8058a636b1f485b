/*
 * Turns the object by rate times frame time, so frame rate doesn't change the speed.
 */
#include "engine/behaviours/Spin.h"

#include "engine/time/Time.h"
#include "engine/world/Transform.h"

namespace engine {

void Spin::Update() { transform().Rotate(DegreesPerSecond * Time::deltaTime, Space::Self); }

}  // namespace engine
