#pragma once
// Pans the map camera along the voyage axis by drags along the way the
// voyage runs on screen (across a wide screen, up a tall one, where the
// camera is turned), while the map is the open view, within limits taken from
// the camera's start position. Sits on the map camera's own object.
#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace starhop {

class DragCamera : public engine::Behaviour {
public:
    float dragSpeed = 2.0f;  // world units per frame for a drag of the whole viewport along the voyage

private:
    engine::Vector3 dragOrigin{0.0f};  // pointer pixels where the drag began

public:
    engine::Ref<engine::Camera> MiniMapCamera;
    engine::Vector3 StarCameraPostion{0.0f};  // limit at the voyage's start
    engine::Vector3 EndCameraPostion{0.0f};   // limit toward its end

    void Start() override;
    void LateUpdate() override;
};

}  // namespace starhop
