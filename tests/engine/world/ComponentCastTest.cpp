/*
 * Compares ComponentCast with the pointers that static_cast gives for a small family of component
 * classes. The casts cover an object's own class, its bases, unrelated classes and an interface
 * outside the Component tree, each run twice on the same two components. GetComponent is then
 * asked for base classes on the same object.
 */
#include <gtest/gtest.h>

#include "engine/platform/headless/Harness.h"
#include "engine/world/Behaviour.h"
#include "engine/world/ComponentCast.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

// Not a Component, so reaching it from a Component* is a cast sideways through Turbo.
struct Pressable {
    virtual ~Pressable() = default;
    int presses = 0;
};
struct Thruster : Behaviour {};
struct Turbo final : Thruster, Pressable {};
struct Wing : Component {};

}  // namespace

// Asked twice each, so that the remembered answers are checked too.
TEST(ComponentCast, AnswersAsDynamicCastDoesForOwnBaseOtherAndInterfaceClasses) {
    Harness harness;
    GameObject& ship = GameObject::Create("Ship");
    Wing& wing = ship.AddComponent<Wing>();
    Turbo& turbo = ship.AddComponent<Turbo>();
    for (int round = 0; round < 2; ++round) {
        Component* asWing = &wing;
        Component* asTurbo = &turbo;
        EXPECT_EQ(ComponentCast<Wing>(asWing), &wing);
        EXPECT_EQ(ComponentCast<Turbo>(asTurbo), &turbo);
        EXPECT_EQ(ComponentCast<Thruster>(asTurbo), static_cast<Thruster*>(&turbo));
        EXPECT_EQ(ComponentCast<Behaviour>(asTurbo), static_cast<Behaviour*>(&turbo));
        EXPECT_EQ(ComponentCast<Thruster>(asWing), nullptr);
        EXPECT_EQ(ComponentCast<Turbo>(asWing), nullptr);
        // Pressable is Turbo's second base, so the result may be a different address from asTurbo.
        EXPECT_EQ(ComponentCast<Pressable>(asTurbo), static_cast<Pressable*>(&turbo));
        EXPECT_EQ(ComponentCast<Pressable>(asWing), nullptr);
        EXPECT_EQ(ComponentCast<const Thruster>(static_cast<const Component*>(asTurbo)), &turbo);
        EXPECT_EQ(ComponentCast<Wing>(static_cast<Component*>(nullptr)), nullptr);
        // Wing was added first but is no Behaviour, so the search passes over it.
        EXPECT_EQ(ship.GetComponent<Behaviour>(), static_cast<Behaviour*>(&turbo)) << "the first that is one";
        EXPECT_EQ(ship.GetComponent<Component>(), &wing);
    }
}
