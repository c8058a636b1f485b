// Sparks: a burst throws that many, they fly along their cone, fade and are
// gone after their life; a stream keeps its rate; a full pool reuses its
// oldest; a copy of a template has a pool of its own; a calm emitter throws
// fewer, slower sparks; and nothing an effect does moves the engine's Random,
// which replays depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/core/Random.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "engine/world/World.h"

using namespace engine;

namespace {

ParticleEmitter& Emitter(const std::string& name) {
    ParticleEmitter& emitter = GameObject::Create(name).AddComponent<ParticleEmitter>();
    emitter.capacity = 10;
    emitter.lifetime = 0.5f;
    return emitter;
}

int Drawn(const GameObject& object) {
    int drawn = 0;
    for (const Transform* child : object.transform().children())
        if (const SpriteRenderer* sprite = child->gameObject().GetComponent<SpriteRenderer>())
            drawn += sprite->color.a > 0.0f ? 1 : 0;
    return drawn;
}

TEST(ParticleEmitter, ABurstFliesOutFadesAndIsGoneAfterItsLife) {
    Harness harness;
    ParticleEmitter& emitter = Emitter("Burst");
    emitter.burstOnStart = 6;
    emitter.direction = {0, 0, 1};
    emitter.spreadDegrees = 10.0f;
    emitter.startColor = {1, 1, 1, 1};
    emitter.endColor = {1, 1, 1, 0};
    harness.Step(1);
    EXPECT_EQ(emitter.Alive(), 6);
    EXPECT_EQ(Drawn(emitter.gameObject()), 6);
    harness.StepSeconds(0.15f);
    for (const Transform* child : emitter.gameObject().transform().children()) {
        const SpriteRenderer& sprite = child->gameObject().RequireComponent<SpriteRenderer>();
        if (sprite.color.a <= 0.0f) continue;
        EXPECT_GT(child->position().z, 0.5f) << "a spark flies along the cone";
        EXPECT_LT(sprite.color.a, 1.0f) << "and fades";
    }
    harness.StepSeconds(0.7f);  // the longest life is 1.25 lifetimes
    EXPECT_EQ(emitter.Alive(), 0);
    EXPECT_EQ(Drawn(emitter.gameObject()), 0);
}

TEST(ParticleEmitter, AStreamKeepsItsRateAndAFullPoolReusesItsOldest) {
    Harness harness;
    ParticleEmitter& stream = Emitter("Stream");
    stream.rate = 20.0f;
    stream.lifetime = 10.0f;
    stream.capacity = 100;
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(stream.Alive(), 20, 1);

    ParticleEmitter& small = Emitter("Small");
    harness.Step(1);
    small.Emit(25);
    EXPECT_EQ(small.Alive(), 10);
    EXPECT_EQ(small.gameObject().transform().children().size(), 10u);
}

TEST(ParticleEmitter, ACopyOfATemplateThrowsItsOwnSparks) {
    Harness harness;
    GameObject& shelf = GameObject::Create("Templates");
    shelf.SetActive(false);
    ParticleEmitter& original = Emitter("Puff");
    original.gameObject().transform().SetParent(&shelf.transform(), false);
    original.burstOnStart = 4;
    GameObject& first = Instantiate(original.gameObject(), {10, 0, 0}, kIdentityRotation);
    GameObject& second = Instantiate(original.gameObject(), {-10, 0, 0}, kIdentityRotation);
    harness.Step(1);
    EXPECT_EQ(first.RequireComponent<ParticleEmitter>().Alive(), 4);
    EXPECT_EQ(second.RequireComponent<ParticleEmitter>().Alive(), 4);
    EXPECT_EQ(original.Alive(), 0);
    EXPECT_EQ(Drawn(first), 4);
}

// How far along +z the farthest spark has flown.
float Reach(const ParticleEmitter& emitter) {
    float reach = 0.0f;
    for (const Transform* child : emitter.gameObject().transform().children())
        if (child->gameObject().RequireComponent<SpriteRenderer>().color.a > 0.0f)
            reach = std::max(reach, child->position().z);
    return reach;
}

TEST(ParticleEmitter, WhileCalmItThrowsFewerSlowerSparks) {
    Harness harness;
    bool calm = false;
    auto straight = [&](const std::string& name, bool knob) -> ParticleEmitter& {
        ParticleEmitter& emitter = Emitter(name);
        emitter.capacity = 40;
        emitter.lifetime = 10.0f;
        emitter.direction = {0, 0, 1};
        emitter.spreadDegrees = 0.0f;
        emitter.speedSpread = 0.0f;
        emitter.drag = 0.0f;
        if (knob) emitter.calm = [&calm] { return calm; };
        return emitter;
    };
    ParticleEmitter& plain = straight("Plain", false);
    ParticleEmitter& knobbed = straight("Knobbed", true);
    harness.Step(1);

    // Not calm, the knob changes nothing.
    plain.Emit(20);
    knobbed.Emit(20);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(knobbed.Alive(), plain.Alive());
    EXPECT_EQ(knobbed.Alive(), 20);
    EXPECT_EQ(Reach(knobbed), Reach(plain));

    // Calm: a share of the burst, at a share of the speed; a burst of one still shows.
    calm = true;
    ParticleEmitter& quiet = straight("Quiet", true);
    ParticleEmitter& lively = straight("Lively", false);
    harness.Step(1);
    quiet.Emit(20);
    lively.Emit(20);
    EXPECT_EQ(quiet.Alive(), 6);
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(Reach(quiet), quiet.calmShare * Reach(lively), 1e-3f);
    quiet.Emit(1);
    EXPECT_EQ(quiet.Alive(), 7);

    // A stream runs at a share of its rate, and the knob is asked as it runs.
    ParticleEmitter& stream = straight("Calm Stream", true);
    stream.rate = 20.0f;
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(stream.Alive(), 6, 1);
    calm = false;
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(stream.Alive(), 6 + 20, 1);
}

TEST(ParticleEmitter, SparksNeverDrawFromTheGamesRandom) {
    Harness harness;
    ParticleEmitter& emitter = Emitter("Sparks");
    emitter.rate = 50.0f;
    harness.Step(1);
    const std::uint64_t before = Random::State();
    emitter.Emit(8);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(Random::State(), before);
}

}  // namespace
