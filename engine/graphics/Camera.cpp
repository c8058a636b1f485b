/*
 * Converts between world space and the pixels of a camera's viewport. The viewport in pixels gives
 * the aspect ratio that shapes the projection; projection times view carries a world point to the
 * screen, and the inverse of that product carries a pixel back out as a ray. Nothing is cached, so
 * a changed field, transform or screen size counts from the next call.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/world/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {

Rect Camera::pixelRect() const {
    return {rect.x * Screen::width, rect.y * Screen::height, rect.width * Screen::width,
            rect.height * Screen::height};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Vector3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 with an aspect of 2 spans -10 to 10 across and -5 to 5 up.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
    const Rect r = pixelRect();
    return {(screenPoint.x - r.x) / r.width, (screenPoint.y - r.y) / r.height, screenPoint.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 viewport = ScreenToViewportPoint(screenPoint);
    const Vector2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    const Matrix4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    // These projections put the near plane at depth -1 and the far plane at 1, so the two points
    // bracket the pixel's line of sight.
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // Starts on the near plane, as the pointer ray of a classic engine does.
    const Vector3 from(nearPoint);
    return Ray(from, Vector3(farPoint) - from);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 clip = projectionMatrix() * viewMatrix() * Vector4(world, 1.0f);
    const Rect r = pixelRect();
    // Keeps the division finite for a point level with a perspective camera's eye. Behind the eye
    // w is negative and x and y come out mirrored, so check z before using them.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const Vector3 ndc = Vector3(clip) / w;
    const float depthAlong = glm::dot(world - transform().position(), transform().forward());
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.width, r.y + (ndc.y + 1.0f) * 0.5f * r.height, depthAlong};
}

std::vector<Camera*> Camera::allEnabled() {
    std::vector<Camera*> cameras;
    WorldList<Camera>::ForEachTakingPart([&cameras](Camera& camera) { cameras.push_back(&camera); });
    // Stable, so cameras of equal depth keep the order of the world list.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace engine
