// A jump turned into a glide: the follower stays where it was shown when its
// parent leaps, eases over in the given seconds, trails while it moves, and
// with reduced motion keeps to its parent at once.
#include <gtest/gtest.h>

#include "engine/behaviours/GlideAfterJump.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

struct Marker {
    GameObject* parent;
    GameObject* follower;
    GlideAfterJump* glide;
};

Marker MakeMarker() {
    GameObject& parent = GameObject::Create("Marker");
    GameObject& follower = GameObject::Create("Icon");
    follower.transform().SetParent(&parent.transform(), false);
    follower.transform().localPosition = {0, 0, -5};
    GlideAfterJump& glide = follower.AddComponent<GlideAfterJump>();
    glide.Seconds = 1.0f;
    glide.JumpDistance = 10.0f;
    return {&parent, &follower, &glide};
}

TEST(GlideAfterJump, ALeapOfItsParentIsFlownOverItsSeconds) {
    Harness harness;
    Marker m = MakeMarker();
    ParticleEmitter& trail = GameObject::Create("Trail").AddComponent<ParticleEmitter>();
    m.glide->Trail = trail;
    harness.Step(2);
    m.parent->transform().SetPosition({100, 0, 0});
    harness.Step(1);
    EXPECT_LT(m.follower->transform().position().x, 5.0f) << "it stays where it was shown";
    EXPECT_TRUE(m.glide->Gliding());
    EXPECT_GT(trail.rate, 0.0f);
    harness.StepSeconds(0.5f);
    const float halfway = m.follower->transform().position().x;
    EXPECT_GT(halfway, 30.0f);
    EXPECT_LT(halfway, 70.0f);
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(m.glide->Gliding());
    EXPECT_EQ(trail.rate, 0.0f);
    EXPECT_NEAR(m.follower->transform().position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(m.follower->transform().position().z, -5.0f, 1e-3f);

    // A small move is followed at once.
    m.parent->transform().SetPosition({104, 0, 0});
    harness.Step(1);
    EXPECT_NEAR(m.follower->transform().position().x, 104.0f, 1e-3f);
}

TEST(GlideAfterJump, WithReducedMotionItKeepsToItsParent) {
    Harness harness;
    Marker m = MakeMarker();
    m.glide->Still = [] { return true; };
    harness.Step(2);
    m.parent->transform().SetPosition({100, 0, 0});
    harness.Step(1);
    EXPECT_NEAR(m.follower->transform().position().x, 100.0f, 1e-3f);
}

}  // namespace
