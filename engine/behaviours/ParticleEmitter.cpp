/*
 * Runs a ring of child sprites as sparks. Bursts from Emit and the stream in Update both end in
 * Throw, which takes over the next slots in the ring; Update then ages, moves and draws those
 * still alive. A life of 0 marks a free slot. Throw calls Fill itself, so a burst asked for before
 * Start still finds a pool.
 */
#include "engine/behaviours/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/world/GameObject.h"
#include "engine/world/Transform.h"

namespace engine {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleEmitter::Start() {
    Fill();
    Emit(burstOnStart);
}

void ParticleEmitter::Fill() {
    if (!pool_.sparks.empty()) return;
    // Xorshift never leaves state 0 and would return 0 for good, so a seed of 0 becomes 1.
    pool_.state = seed ? seed : 1u;
    const int count = std::max(capacity, 1);
    pool_.sparks.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        GameObject& object = GameObject::Create(gameObject().name + " Spark");
        object.transform().SetParent(&transform(), false);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.shape = shape;
        sprite.sortingOrder = sortingOrder;
        sprite.color.a = 0.0f;  // unused sparks are not drawn
        Spark& spark = pool_.sparks[static_cast<std::size_t>(k)];
        spark.sprite = sprite;
    }
}

float ParticleEmitter::Unit() {
    // xorshift32: small, fast and private to this emitter.
    std::uint32_t x = pool_.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    pool_.state = x;
    // The top 24 bits fit a float exactly, which keeps the result below 1; all 32 bits could round
    // up to 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

Vector3 ParticleEmitter::Heading() {
    // A direction within the cone: uniform over the cap of the unit sphere.
    const float reach = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    // Equal steps along a sphere's axis cover equal areas, so a uniform z spreads the sparks
    // evenly. At 180 degrees reach is -1 and z runs over the whole sphere; at 0 it is 1 and each
    // spark follows the axis.
    const float z = 1.0f - Unit() * (1.0f - reach);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float turn = 6.2831853f * Unit();
    const float length = glm::length(direction);
    const Vector3 axis = length > 0.0f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
    // The helper must not be nearly parallel to the axis, or their cross product shrinks towards
    // zero and cannot be normalised.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 across = glm::normalize(glm::cross(axis, helper));
    const Vector3 third = glm::cross(axis, across);
    const Vector3 local = across * (ring * std::cos(turn)) + third * (ring * std::sin(turn)) + axis * z;
    return transform().rotation() * local;
}

void ParticleEmitter::Emit(int count) {
    if (!Calmed()) {
        Throw(count, 1.0f);
    } else {
        // A calm burst keeps at least one spark: a hit still shows.
        const int few = static_cast<int>(std::lround(static_cast<float>(count) * calmShare));
        Throw(count > 0 ? std::max(1, few) : 0, calmShare);
    }
}

void ParticleEmitter::Throw(int count, float pace) {
    Fill();
    const Vector3 origin = transform().position();
    for (int k = 0; k < count; ++k) {
        Spark& spark = pool_.sparks[pool_.next];
        pool_.next = (pool_.next + 1) % pool_.sparks.size();
        spark.position = origin;
        spark.velocity = Heading() * (pace * speed * (1.0f + speedSpread * (2.0f * Unit() - 1.0f)));
        spark.age = 0.0f;
        // The floor keeps life above 0, which would mark the spark unused and make Draw divide by
        // zero.
        spark.life = std::max(lifetime * (0.75f + 0.5f * Unit()), 1e-3f);
        Draw(spark);
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime;
    if (rate > 0.0f) {
        const float share = Calmed() ? calmShare : 1.0f;
        // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame, one spark
        // every second frame. The calm share is applied here, so Update calls Throw; Emit would
        // apply it twice.
        pool_.owed += share * rate * dt;
        const int due = static_cast<int>(pool_.owed);
        pool_.owed -= static_cast<float>(due);
        Throw(due, share);
    }
    // With drag 2, a frame of 0.1 s keeps 0.8 of the velocity; the floor stops a long frame from
    // reversing it.
    const float slowing = std::max(0.0f, 1.0f - drag * dt);
    for (Spark& spark : pool_.sparks) {
        if (spark.life <= 0.0f) continue;
        spark.age += dt;
        if (spark.age >= spark.life) {
            spark.life = 0.0f;
            if (spark.sprite) spark.sprite->color.a = 0.0f;
            continue;
        }
        spark.velocity *= slowing;
        spark.position += spark.velocity * dt;
        Draw(spark);
    }
}

void ParticleEmitter::Draw(Spark& spark) {
    if (!spark.sprite) return;
    Transform& body = spark.sprite->transform();
    const float t = std::clamp(spark.age / spark.life, 0.0f, 1.0f);
    body.SetPosition(spark.position);
    body.SetRotation(facing);
    body.localScale = Vector3(startSize + (endSize - startSize) * t);
    spark.sprite->color = Mix(startColor, endColor, t);
}

int ParticleEmitter::Alive() const {
    return static_cast<int>(std::count_if(pool_.sparks.begin(), pool_.sparks.end(),
                                          [](const Spark& spark) { return spark.life > 0.0f; }));
}

}  // namespace engine
