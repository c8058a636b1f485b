#pragma once
// Grows a marker with its orthographic camera's view, so that it stays as
// large on screen when a tall window makes the camera see more of the world:
// the map's ship marker and selection arrow, which would shrink to specks on
// a phone held upright.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace starhop {

class KeepScreenSize : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> View;
    // The camera size at which the object has its own scale; it never shrinks below it.
    float ReferenceSize = 1.0f;
    engine::Vector3 BaseScale{1.0f};

    void LateUpdate() override;
};

}  // namespace starhop
