#include "app/starhop-editor/PreviewCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/world/GameObject.h"

namespace starhop {

namespace {

// Room left around the planet, as a share of the view.
constexpr float kMargin = 1.2f;

}  // namespace

PreviewCamera::PreviewCamera(engine::Transform& target) : target_(&target) {
    engine::GameObject& object = engine::GameObject::Create("Preview Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.05f, 0.06f, 0.09f, 1.0f};
    camera.fieldOfView = 35.0f;
    camera_ = camera;
}

void PreviewCamera::Drag(engine::Vector2 delta) {
    // The camera looks along +z, so the near side faces -z: turning about +y
    // by a negative angle carries it to the right.
    const engine::Quaternion yaw = glm::angleAxis(glm::radians(-delta.x * kDegreesPerPixel), engine::Vector3(0, 1, 0));
    const engine::Quaternion pitch =
        glm::angleAxis(glm::radians(-delta.y * kDegreesPerPixel), engine::Vector3(1, 0, 0));
    target_->localRotation = glm::normalize(yaw * pitch * target_->localRotation);
}

void PreviewCamera::Zoom(float steps) { zoom_ = std::clamp(zoom_ * std::pow(1.1f, steps), kMinZoom, kMaxZoom); }

void PreviewCamera::ResetView() {
    zoom_ = 1.0f;
    target_->localRotation = engine::kIdentityRotation;
}

void PreviewCamera::Frame(float extent, const engine::Rect& viewport) {
    engine::Camera& camera = *camera_;
    camera.rect = viewport;
    // Fit the sphere of the planet's extent into the narrower side of the view.
    const float halfHeight = glm::radians(camera.fieldOfView) * 0.5f;
    const float halfNarrow = camera.aspect() < 1.0f ? std::atan(std::tan(halfHeight) * camera.aspect()) : halfHeight;
    const float radius = std::max(extent, 1e-3f);
    // However close the zoom, the camera stays outside the surface.
    const float distance = std::max(radius * kMargin / std::sin(halfNarrow) / zoom_, radius * 1.1f);
    camera.nearClipPlane = std::max(distance - radius * 1.5f, distance * 0.01f);
    camera.farClipPlane = distance + radius * 1.5f;
    camera.transform().localPosition = target_->position() - engine::Vector3(0, 0, distance);
    camera.transform().localRotation = engine::kIdentityRotation;
}

}  // namespace starhop
