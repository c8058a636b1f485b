#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

float DistanceFromRay(const Ray& ray, const Vector3& point) {
    const Vector3 along = point - ray.origin;
    return glm::length(along - ray.direction * glm::dot(along, ray.direction));
}

Camera& MakeCamera(const Vector3& at, const Quaternion& turn) {
    GameObject& object = GameObject::Create("Camera");
    object.transform().localPosition = at;
    object.transform().localRotation = turn;
    return object.AddComponent<Camera>();
}

}  // namespace

TEST(Camera, PerspectiveRayThroughKnownPoints) {
    Harness harness(1280, 720);
    Camera& camera = MakeCamera({0, 0, -10}, kIdentityRotation);
    camera.fieldOfView = 90.0f;

    const Ray centre = camera.ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(DistanceFromRay(centre, {0, 0, 50}), 0.0f, 1e-4f);
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);

    // With a 90° vertical view, the top edge looks 45° up and the right edge
    // out by the aspect ratio: the top-right corner passes (16/9, 1) at one
    // unit in front of the camera.
    const Ray corner = camera.ScreenPointToRay({1280, 720, 0});
    EXPECT_NEAR(DistanceFromRay(corner, {16.0f / 9.0f, 1.0f, -9.0f}), 0.0f, 1e-4f);
    EXPECT_GT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);

    // A turned camera and a point round-tripped through the screen.
    camera.transform().localRotation = EulerDegrees(20, 35, 0);
    const Vector3 world(3, -2, 7);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(DistanceFromRay(camera.ScreenPointToRay(screen), world), 0.0f, 1e-3f);
}

TEST(Camera, OrthographicRaysAreParallelThroughTheViewport) {
    Harness harness(1280, 720);
    Camera& camera = MakeCamera({2, 3, -10}, kIdentityRotation);
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: 640 × 720 pixels

    const Ray centre = camera.ScreenPointToRay({960, 360, 0});
    EXPECT_NEAR(glm::length(centre.direction - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(DistanceFromRay(centre, {2, 3, 0}), 0.0f, 1e-4f);

    // The viewport's top-right pixel is half the height up and half the
    // viewport's width (aspect 640/720) across.
    const Ray corner = camera.ScreenPointToRay({1280, 720, 0});
    EXPECT_NEAR(glm::length(corner.direction - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(DistanceFromRay(corner, {2 + 5.0f * 640 / 720, 8, 0}), 0.0f, 1e-4f);

    const Vector3 viewport = camera.ScreenToViewportPoint({800, 180, 0});
    EXPECT_FLOAT_EQ(viewport.x, 0.25f);
    EXPECT_FLOAT_EQ(viewport.y, 0.25f);
}
