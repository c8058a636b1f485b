/*
 * Moves one animal along its own right axis and ends it at an edge. Each Update moves first and
 * then hands speed, CurrentSpeed and the timer to StopOrGo, so a change made there shows in the
 * next frame's move.
 */
#include "game/minigames/AnimalAI.h"

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "game/minigames/StopOrGo.h"

namespace starhop {

STARHOP_FIELD(AnimalAI, CurrentSpeed);
STARHOP_FIELD(AnimalAI, speed);
STARHOP_FIELD(AnimalAI, StoppingTimer);

// Keeps the set-up speed apart from speed, which drops to 0 while the animal stands.
void AnimalAI::Start() { CurrentSpeed = speed; }

void AnimalAI::Update() {
    // The hunting ground paces its animals by the physics step, not the frame.
    transform().Translate(engine::Vector3(speed * engine::Time::fixedDeltaTime, 0.0f, 0.0f), engine::Space::Self);
    StopAndEat();
}

void AnimalAI::StopAndEat() { StopOrGo(CurrentSpeed, speed, StoppingTimer); }

void AnimalAI::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Edge")) return;
    engine::Log::Write("Respawn");
    speed = 0.0f;
    engine::Destroy(gameObject());
}

}  // namespace starhop
