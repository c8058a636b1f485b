#pragma once
// Keeps an area in view of an orthographic camera whatever the window's
// shape: a landscape window is limited by the area's height, a portrait one
// by its width.
#include "engine/world/Behaviour.h"

namespace engine {

class OrthographicFit : public Behaviour {
public:
    // Half the area, in world units, across and up the camera's view.
    float HalfWidth = 0.0f;
    float HalfHeight = 0.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
};

}  // namespace engine
