#pragma once
// The preview's view of the planet: a camera looking along +z at the planet,
// drags that turn the planet, and a zoom. The camera frames the planet's
// extent in the part of the window the panels leave free.
#include "engine/graphics/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Transform.h"

namespace starhop {

class PreviewCamera {
public:
    static constexpr float kDegreesPerPixel = 0.4f;
    static constexpr float kMinZoom = 0.5f, kMaxZoom = 8.0f;

    // Creates the camera object; drags turn `target`.
    explicit PreviewCamera(engine::Transform& target);

    // A drag by this many window units, x right and y down: the planet's
    // near side follows the pointer.
    void Drag(engine::Vector2 delta);
    // Wheel steps: positive comes closer.
    void Zoom(float steps);
    void ResetView();
    float zoom() const { return zoom_; }

    // Shows a planet whose surface lies within `extent` of its centre, in the
    // viewport `viewport` (fractions of the screen, origin bottom left).
    void Frame(float extent, const engine::Rect& viewport);

    engine::Camera& camera() const { return *camera_; }

private:
    engine::Ref<engine::Camera> camera_;
    engine::Transform* target_;
    float zoom_ = 1.0f;
};

}  // namespace starhop
