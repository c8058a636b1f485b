/*
 * Rescales the object from BaseScale at each LateUpdate, in proportion to the camera's
 * orthographic size.
 */
#include "scenes/KeepScreenSize.h"

#include <algorithm>

#include "engine/StateRegistry.h"
#include "engine/Transform.h"

namespace starhop {

STARHOP_FIELD(KeepScreenSize, ReferenceSize);
STARHOP_FIELD(KeepScreenSize, BaseScale);

void KeepScreenSize::LateUpdate() {
    // With a ReferenceSize of 5, a view size of 10 doubles the scale and a size of 4 leaves it at
    // BaseScale. Starting from BaseScale, not the current scale, keeps the growth from piling up.
    transform().localScale = BaseScale * std::max(1.0f, View->orthographicSize / ReferenceSize);
}

}  // namespace starhop
