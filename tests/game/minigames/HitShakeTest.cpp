// A hit on the field ship shows: the hull flashes, sparks fly off it and the
// hull shakes, only flashing for a player who asked for reduced motion; the
// show is over within its seconds.
#include <gtest/gtest.h>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "game/minigames/HitShake.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/voyage/Settings.h"

namespace starhop {
namespace {

using engine::GameObject;

struct FieldShip {
    MiniGameAsteroids* game;
    HitShake* shake;
    GameObject* hull;
    engine::ParticleEmitter* sparks;
};

FieldShip MakeShip() {
    GameObject& ship = GameObject::Create("Field Ship");
    GameObject& hull = GameObject::Create("Hull");
    hull.transform().SetParent(&ship.transform(), false);
    hull.AddComponent<engine::MeshRenderer>().sharedMaterial = engine::Material::Create("Standard", {1, 1, 1, 1});
    // The game only keeps the count here: switched off, it runs none of its own steps.
    GameObject& counter = GameObject::Create("Hit Count");
    counter.SetActive(false);
    MiniGameAsteroids& game = counter.AddComponent<MiniGameAsteroids>();
    engine::ParticleEmitter& sparks = GameObject::Create("Sparks").AddComponent<engine::ParticleEmitter>();
    sparks.capacity = 20;
    HitShake& shake = ship.AddComponent<HitShake>();
    shake.Game = game;
    shake.Hull = hull;
    shake.Flash = {1, 0, 0, 1};
    shake.Sparks = sparks;
    shake.SparksPerHit = 12;
    return {&game, &shake, &hull, &sparks};
}

TEST(HitShake, AHitFlashesThrowsSparksAndShakesUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        engine::Harness harness;
        Settings::Store(Settings::kMotionKey, reduced ? 1 : 0);
        FieldShip ship = MakeShip();
        harness.Step(2);
        ship.game->TimesthatgotHit += 1;
        harness.Step(1);
        const engine::Color colour = ship.hull->RequireComponent<engine::MeshRenderer>().sharedMaterial->color;
        EXPECT_GT(colour.r - colour.g, 0.5f) << "the hull flashes";
        EXPECT_EQ(ship.sparks->Alive(), 12);
        const bool shaken = ship.hull->transform().localPosition != engine::Vector3(0.0f);
        EXPECT_EQ(shaken, !reduced);
        harness.StepSeconds(ship.shake->Seconds + 0.1f);
        EXPECT_EQ(ship.hull->transform().localPosition, engine::Vector3(0.0f));
        EXPECT_EQ(ship.shake->Showing(), 0.0f);
    }
    Settings::Store(Settings::kMotionKey, 0);
}

}  // namespace
}  // namespace starhop
