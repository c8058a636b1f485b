#include "game/minigames/AnimalAI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StateRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "game/minigames/StopOrGo.h"

namespace starhop {

STARHOP_FIELD(AnimalAI, CurrentSpeed);
STARHOP_FIELD(AnimalAI, speed);
STARHOP_FIELD(AnimalAI, StoppingTimer);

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
