#pragma once
// An orthographic camera turned one way in a landscape window and another in
// a portrait one, each with the area it keeps in view: a long map runs across
// a wide screen and up a tall one, and fills either.
#include "engine/world/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class OrientedCamera : public Behaviour {
public:
    struct View {
        Quaternion rotation = kIdentityRotation;
        // Half the area, in world units, across and up the turned camera's view.
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
    };
    View Landscape;
    View Portrait;

    void Awake() override;
    void LateUpdate() override;

    // Turns and fits the camera for the window's present shape.
    void Apply();
};

}  // namespace engine
