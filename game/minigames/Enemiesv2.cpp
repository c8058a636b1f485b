/*
 * Runs a drone that holds its range to the player, fires on a countdown, takes hits and leaves a
 * radish when beaten. Trigger contacts lower health, and the next Update acts on it through
 * Despawn, so death is handled there and not in the hit itself. Awake and Start look up the player
 * before Update needs it; an object tagged "Player" must exist by then, since Update uses the
 * reference without a test.
 */
#include "game/minigames/Enemiesv2.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"

namespace starhop {

STARHOP_FIELD(Enemiesv2, speed);
STARHOP_FIELD(Enemiesv2, raddish);
STARHOP_FIELD(Enemiesv2, hit);
STARHOP_FIELD(Enemiesv2, startHealth);
STARHOP_FIELD(Enemiesv2, health);
STARHOP_FIELD(Enemiesv2, Raddish);
STARHOP_FIELD(Enemiesv2, target);
STARHOP_FIELD(Enemiesv2, stoppingDistance);
STARHOP_FIELD(Enemiesv2, retreatDistance);
STARHOP_FIELD(Enemiesv2, player);
STARHOP_FIELD(Enemiesv2, startTimeBetweenShots);
STARHOP_FIELD(Enemiesv2, projectile);
STARHOP_FIELD(Enemiesv2, hitParticlesGameObject);
STARHOP_FIELD(Enemiesv2, destroyHitParticlesAfterTime);

namespace {

// A step of at most `maxStep` from `from` toward `to`, never past it; a
// negative step moves away. Standing on the point itself is no direction.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 offset = to - from;
    const float distance = glm::length(offset);
    // From 0 toward 10, a step of 3 gives 3; toward 2 it stops at 2; a step of -3 gives -3.
    if (distance == 0.0f || (maxStep >= 0.0f && distance <= maxStep)) return to;
    return from + offset / distance * maxStep;
}

}  // namespace

void Enemiesv2::Awake() { target = engine::GameObject::FindWithTag("Player"); }

void Enemiesv2::Start() {
    health = startHealth;
    randomSpot = engine::Random::Range(0, moveSpots.Length());
    player = engine::GameObject::FindWithTag("Player");
    // Starting from the full pause keeps the drone from firing in its first frame, provided the
    // pause is above 0.
    timeBetweenShots = startTimeBetweenShots;
}

void Enemiesv2::Update() {
    Despawn();

    engine::Transform& self = transform();
    const engine::Vector3 playerPosition = player->transform().position();
    const float distance = glm::distance(self.position(), playerPosition);
    const float step = speed * engine::Time::deltaTime;
    // Between the two distances the drone stands still. With 20 and 10 it closes in at 25, holds
    // at 15 and backs off at 5.
    if (distance > stoppingDistance)
        self.SetPosition(MoveTowards(self.position(), playerPosition, step));
    else if (distance < retreatDistance)
        self.SetPosition(MoveTowards(self.position(), playerPosition, -step));

    if (timeBetweenShots <= 0.0f) {
        engine::Instantiate(*projectile, self.position(), engine::kIdentityRotation);
        timeBetweenShots = startTimeBetweenShots;
    } else {
        timeBetweenShots -= engine::Time::deltaTime;
    }
}

void Enemiesv2::Despawn() {
    if (health > 0.0f) return;
    // An inactive object gets no further Updates, so later frames do not spawn another radish.
    gameObject().SetActive(false);
    SpawnRaddish();
}

void Enemiesv2::SpawnRaddish() {
    // The drone is moved onto its target first, so the radish appears there; with raddish at 0 it
    // appears where the drone was beaten.
    if (raddish >= 1) transform().SetPosition(target->transform().position());
    engine::Instantiate(*Raddish, transform().position(), transform().rotation());
}

void Enemiesv2::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Hurt")) return;
    health -= 1.0f;
    engine::SpriteRenderer& sprite = gameObject().RequireComponent<engine::SpriteRenderer>();
    sprite.color = engine::Color::red();
    hit = true;
    engine::Log::Write("Collision Detected");
    StartCoroutine(whitecolor());
    // A drone set up with no health shows an empty bar rather than a division by zero.
    healthBar->fillAmount = startHealth > 0.0f ? health / startHealth : 0.0f;
    hitParticlesAndDestroy();
}

engine::Routine Enemiesv2::whitecolor() {
    co_await engine::WaitForSeconds{kFlashSeconds};
    gameObject().RequireComponent<engine::SpriteRenderer>().color = engine::Color::white();
    hit = false;
}

void Enemiesv2::hitParticlesAndDestroy() {
    engine::GameObject& effect =
        engine::Instantiate(*hitParticlesGameObject, transform().position(), engine::kIdentityRotation);
    // Each hit makes its own effect object, and the delayed destroy removes it without the drone
    // keeping track of it.
    engine::Destroy(effect, destroyHitParticlesAfterTime);
}

void Enemiesv2::FollowPlayer() {
    if (!target) return;
    const engine::Vector3 destination = target->transform().position();
    if (glm::distance(transform().position(), destination) > stoppingDistance)
        transform().SetPosition(MoveTowards(transform().position(), destination, speed * engine::Time::deltaTime));
}

}  // namespace starhop
