#pragma once
// A view into the world. Every enabled camera on an active object renders, in
// order of depth, into its viewport; enabling and disabling cameras is how the
// game switches views.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/world/WorldList.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Whether the two share some area; rectangles that only touch do not.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

class Camera : public WorldListed<Camera> {
public:
    enum class ClearFlags { SolidColor, DepthOnly };

    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};          // viewport, as fractions of the screen
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.02f, 0.02f, 0.06f, 1.0f};

    // The viewport in pixels, origin at the bottom left.
    Rect pixelRect() const;
    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;

    // Screen points are pixels with the origin at the bottom left.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    // x, y in pixels; z the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    // Enabled cameras on active objects, lowest depth first.
    static std::vector<Camera*> allEnabled();
};

}  // namespace engine
