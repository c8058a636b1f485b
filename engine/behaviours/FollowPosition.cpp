/*
 * Places this object at Target plus Offset in LateUpdate, leaving it alone without a Target.
 */
#include "engine/behaviours/FollowPosition.h"

#include "engine/world/Transform.h"

namespace engine {

void FollowPosition::LateUpdate() {
    if (Target) transform().SetPosition(Target->transform().position() + Offset);
}

}  // namespace engine
