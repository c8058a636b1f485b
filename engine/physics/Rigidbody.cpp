/*
 * Registers a body with the current physics world while it is attached.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody::Attached() { PhysicsWorld::Current().AddBody(this); }
void Rigidbody::Detached() { PhysicsWorld::Current().RemoveBody(this); }

}  // namespace engine
