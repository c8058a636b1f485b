#pragma once
// A drone enemy drawn as a sprite: keeps its distance from the player's ship,
// fires at a steady pace, flashes red and loses a health point at every hit
// from a "Hurt" object, and leaves a radish behind when its health runs out.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace starhop {

class Enemiesv2 : public engine::Behaviour {
public:
    float speed = 0.0f;  // world units per second
    int raddish = 1;     // 1 or more: the drone dies onto its target
    bool hit = false;    // during the red flash after a hit
    engine::Array<engine::Ref<engine::GameObject>> moveSpots;
    float startHealth = 0.0f;
    float health = 0.0f;

private:
    float startWaitTime = 0.0f;
    int randomSpot = 0;

public:
    engine::Ref<engine::GameObject> Raddish;  // template left behind at death
    engine::Ref<engine::GameObject> target;   // the "Player", found at creation
    float stoppingDistance = 0.0f;  // beyond it the drone closes in
    engine::Ref<engine::Image> healthBar;
    float retreatDistance = 0.0f;  // below it the drone backs off
    engine::Ref<engine::GameObject> player;  // the "Player", found before the first frame

private:
    float timeBetweenShots = 0.0f;  // countdown to the next shot

public:
    float startTimeBetweenShots = 0.0f;
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::GameObject> hitParticlesGameObject;
    float destroyHitParticlesAfterTime = 0.0f;

    // Seconds the sprite stays red after a hit.
    static constexpr float kFlashSeconds = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FollowPlayer();

private:
    void Despawn();
    void SpawnRaddish();
    engine::Routine whitecolor();
    void hitParticlesAndDestroy();
};

}  // namespace starhop
