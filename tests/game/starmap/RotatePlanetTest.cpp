/*
 * Runs both planet spinners for one second from a tilted rotation, then checks the speed they drew
 * and that they turned about their own axis.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/world/GameObject.h"
#include "engine/platform/headless/Harness.h"
#include "game/starmap/RotatePlanet.h"
#include "game/starmap/RotatePlanet2.h"

using namespace starhop;

namespace {

template <class Spin>
void SpinsAboutItsOwnAxis(const engine::Vector3& axis) {
    struct Case {
        int min, max, speed;
    };
    // The upper bound is exclusive, so -45 to -44 can yield only -45 and 30 to 31 only 30; equal
    // bounds give that value.
    for (const Case c : {Case{90, 90, 90}, Case{-45, -44, -45}, Case{30, 31, 30}}) {
        SCOPED_TRACE(c.min);
        engine::Harness harness;
        engine::GameObject& planet = engine::GameObject::Create("Planet");
        // Tilted, so that the own axis differs from the world's.
        const engine::Quaternion tilt = engine::EulerDegrees(20.0f, 0.0f, 30.0f);
        planet.transform().SetRotation(tilt);
        Spin& spin = planet.AddComponent<Spin>();
        spin.minRotaionSpeed = c.min;
        spin.MaxRoationSpeed = c.max;
        harness.Step(60);  // one second; the first frame starts it and turns it too
        EXPECT_EQ(spin.SpeedRange, c.speed);
        // Multiplying on the right turns about the planet's own axis; on the left it would be the
        // world's.
        const engine::Quaternion expected = tilt * glm::angleAxis(glm::radians(float(c.speed)), axis);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(planet.transform().rotation(), expected)), 1.0f, 1e-4f);
    }
}

}  // namespace

TEST(RotatePlanet, SpinsAboutItsOwnYAxis) { SpinsAboutItsOwnAxis<RotatePlanet>({0, 1, 0}); }
TEST(RotatePlanet2, SpinsAboutItsOwnZAxis) { SpinsAboutItsOwnAxis<RotatePlanet2>({0, 0, 1}); }
