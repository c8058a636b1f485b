/*
 * Copies a small object tree with Instantiate and checks that the copy stands on its own. The
 * template holds references to its child, to a component on that child and to an object outside
 * the tree, and the test follows each one into the copy. It then changes and destroys the template
 * to show that the copy keeps its values and its own child.
 */
#include <gtest/gtest.h>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

struct Turret : Behaviour {
    Ref<GameObject> barrel;       // inside the copied tree
    Ref<SphereCollider> shield;   // a component inside the tree
    Ref<GameObject> target;       // outside it
    int ammo = 10;
    int starts = 0;
    void Start() override { ++starts; }
};

}  // namespace

TEST(Instantiate, CopyIsIndependentAndPointsIntoItself) {
    Harness harness;
    GameObject& target = GameObject::Create("Target");
    GameObject& original = GameObject::Create("Turret");
    original.tag = "Enemy";
    GameObject& barrel = GameObject::Create("Barrel");
    barrel.transform().SetParent(&original.transform());
    barrel.transform().localPosition = {0, 1, 0};
    Turret& turret = original.AddComponent<Turret>();
    turret.barrel = barrel;
    turret.shield = barrel.AddComponent<SphereCollider>();
    turret.target = target;
    // Runs the template's Start before the copy is made, so starts is already 1 when it is copied.
    harness.Step();

    GameObject& copy = Instantiate(original, {5, 0, 0}, EulerDegrees(0, 90, 0));
    EXPECT_EQ(copy.name, "Turret(Clone)");
    EXPECT_EQ(copy.tag, "Enemy");
    ASSERT_EQ(copy.transform().children().size(), 1u);
    GameObject& copiedBarrel = copy.transform().children()[0]->gameObject();
    EXPECT_NE(&copiedBarrel, &barrel);
    // The barrel's offset (0, 1, 0) lies on the axis of the 90 degree turn, so only the move
    // shows: (5, 0, 0) + (0, 1, 0) = (5, 1, 0).
    EXPECT_NEAR(glm::length(copiedBarrel.transform().position() - Vector3(5, 1, 0)), 0.0f, 1e-5f);

    Turret& copied = *copy.GetComponent<Turret>();
    EXPECT_EQ(copied.barrel.get(), &copiedBarrel);
    EXPECT_EQ(copied.shield.get(), copiedBarrel.GetComponent<SphereCollider>());
    EXPECT_EQ(copied.target.get(), &target);

    // Changing or destroying the template leaves the copy alone.
    copied.ammo = 3;
    EXPECT_EQ(turret.ammo, 10);
    barrel.transform().localPosition = {0, 9, 0};
    // Taken while the template lives, to check below that it reads null after the destruction.
    const Ref<Turret> templateTurret(turret);
    EXPECT_NEAR(copiedBarrel.transform().localPosition.y, 1.0f, 1e-6f);
    Destroy(original);
    harness.Step();
    // Only the copy's root was renamed, so "Turret" finds nothing while "Barrel" finds the copied
    // child.
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);
    EXPECT_EQ(GameObject::Find("Barrel"), &copiedBarrel);
    EXPECT_EQ(copied.barrel.get(), &copiedBarrel);
    EXPECT_EQ(templateTurret.get(), nullptr);
    EXPECT_EQ(copied.starts, 2);  // the template's count, copied, then its own Start once
}
