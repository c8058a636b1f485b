// A beast's gait: walking, its body bobs and its legs swing in diagonal
// pairs; standing, it settles and lowers its head; and where it is stays
// the walk's alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "game/minigames/AnimalAI.h"
#include "game/minigames/BeastGait.h"

namespace starhop {
namespace {

using engine::GameObject;

struct Beast {
    AnimalAI* walker;
    BeastGait* gait;
    GameObject* body;
    GameObject* head;
};

// Both tests call this only once a Harness exists. The body rests at height 7 and the head is its
// child, so the head's local rotation shows the dip alone. Legs are pushed in index order: the
// tests take 0 and 3 as one diagonal pair and 1 as part of the other.
Beast MakeBeast() {
    GameObject& root = GameObject::Create("Beast");
    AnimalAI& walker = root.AddComponent<AnimalAI>();
    walker.speed = 14.0f;
    GameObject& body = GameObject::Create("Body");
    body.transform().SetParent(&root.transform(), false);
    body.transform().localPosition = {0, 7, 0};
    GameObject& head = GameObject::Create("Head");
    head.transform().SetParent(&body.transform(), false);
    BeastGait& gait = root.AddComponent<BeastGait>();
    gait.Walker = walker;
    gait.Body = body;
    gait.Head = head;
    for (int k = 0; k < 4; ++k) {
        GameObject& leg = GameObject::Create("Leg");
        leg.transform().SetParent(&root.transform(), false);
        gait.Legs.push_back(leg);
    }
    return {&walker, &gait, &body, &head};
}

// Reads the leg's signed roll about its local z axis in degrees; the sign is what lets opposed
// legs be compared by negation.
float LegAngle(const Beast& beast, int leg) {
    return glm::degrees(glm::roll(beast.gait->Legs[leg]->transform().localRotation));
}

TEST(BeastGait, WalkingBobsAndSwingsTheLegsInDiagonalPairs) {
    engine::Harness harness;
    Beast beast = MakeBeast();
    // The bounds start far outside a body height near 7, so the first frame replaces both.
    float lowest = 100.0f, highest = -100.0f, widest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        harness.Step(1);
        const float y = beast.body->transform().localPosition.y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        widest = std::max(widest, std::abs(LegAngle(beast, 0)));
        // Front left with hind right, front right with hind left, the pairs opposed.
        EXPECT_NEAR(LegAngle(beast, 0), LegAngle(beast, 3), 1e-3f);
        EXPECT_NEAR(LegAngle(beast, 1), -LegAngle(beast, 0), 1e-3f);
    }
    // Samples taken once a frame need not land on a peak, so four fifths of the full range is
    // enough.
    EXPECT_GT(highest - lowest, 0.8f * beast.gait->BobHeight);
    EXPECT_GT(widest, 0.8f * beast.gait->SwingDegrees);
}

TEST(BeastGait, StandingItSettlesAndGrazes) {
    engine::Harness harness;
    Beast beast = MakeBeast();
    // Both speeds are cleared before the first frame, so no earlier walking leaves a swing to die
    // away.
    beast.walker->speed = 0.0f;
    beast.walker->CurrentSpeed = 0.0f;
    harness.StepSeconds(1.0f);
    const float dip = glm::degrees(glm::roll(beast.head->transform().localRotation));
    // The direction of the dip is left open; only its size is checked.
    EXPECT_NEAR(std::abs(dip), beast.gait->GrazeDegrees, 0.5f);
    EXPECT_NEAR(LegAngle(beast, 0), 0.0f, 1e-3f);
    EXPECT_LT(beast.body->transform().localPosition.y, 7.0f);
    EXPECT_EQ(beast.gait->gameObject().transform().position(), engine::Vector3(0.0f)) << "the gait moves no beast";
}

}  // namespace
}  // namespace starhop
