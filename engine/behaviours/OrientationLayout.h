#pragma once
// A UI element placed one way in a landscape window and another in a
// portrait one: a wide window lays the status display out in one row, a tall
// one in two; a pop-up keeps a readable width on a wide screen and takes the
// whole width of a narrow one. Applied when created and after every frame.
#include "engine/world/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class OrientationLayout : public Behaviour {
public:
    struct Placement {
        Vector2 anchorMin{0.0f, 0.0f}, anchorMax{1.0f, 1.0f};
        Vector2 offsetMin{0.0f, 0.0f}, offsetMax{0.0f, 0.0f};
        // Sets the element's anchors and offsets to these.
        void ApplyTo(RectTransform& rect) const;
    };
    Placement Landscape;
    Placement Portrait;

    void Awake() override;
    void LateUpdate() override;

    // Places the element for the window's present shape.
    void Apply();
};

}  // namespace engine
