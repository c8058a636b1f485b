#pragma once
// Grows a marker with its orthographic camera's view, so that it stays as
// large on screen when a tall window makes the camera see more of the world:
// the map's ship marker and selection arrow, which would shrink to specks on
// a phone held upright.
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class KeepScreenSize : public Behaviour {
public:
    Ref<Camera> View;
    // The camera size at which the object has its own scale; it never shrinks below it.
    float ReferenceSize = 1.0f;
    Vector3 BaseScale{1.0f};

    void LateUpdate() override;
};

}  // namespace engine
