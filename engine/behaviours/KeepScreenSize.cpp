/*
 * Rescales the object after each frame's updates from its camera's orthographic size.
 */
#include "engine/behaviours/KeepScreenSize.h"

#include <algorithm>

#include "engine/world/StateRegistry.h"
#include "engine/world/Transform.h"

namespace engine {

STARHOP_FIELD(KeepScreenSize, ReferenceSize);
STARHOP_FIELD(KeepScreenSize, BaseScale);

void KeepScreenSize::LateUpdate() {
    // At ReferenceSize 5, a view of 10 doubles BaseScale; a view of 4 keeps it.
    transform().localScale = BaseScale * std::max(1.0f, View->orthographicSize / ReferenceSize);
}

}  // namespace engine
