/*
 * Drifts a crystal along its own right axis in physics steps and destroys it when its age reaches
 * its lifetime or when it touches an edge. Solid and trigger contacts share one handler, so both
 * follow the same tag test.
 */
#include "game/minigames/Crystal.h"

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/physics/Collider.h"
#include "game/minigames/StopOrGo.h"

namespace starhop {

STARHOP_FIELD(Crystal, CurrentSpeed);
STARHOP_FIELD(Crystal, speed);
STARHOP_FIELD(Crystal, StoppingTimer);
STARHOP_FIELD(Crystal, TimetoMagic);
STARHOP_FIELD(Crystal, deltemagic);
STARHOP_FIELD(Crystal, minRotaionSpeed);
STARHOP_FIELD(Crystal, MaxRoationSpeed);
STARHOP_FIELD(Crystal, SpeedRange);

void Crystal::Start() { CurrentSpeed = speed; }

void Crystal::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime;
    transform().Translate(engine::Vector3(speed * step, 0.0f, 0.0f), engine::Space::Self);
    // Age grows by the same step as the movement, so speed 10 and a lifetime of 3 give a path of
    // about 30 units. A lifetime of 0 ends the crystal on its first step.
    TimetoMagic += step;
    if (TimetoMagic >= deltemagic) engine::Destroy(gameObject());
}

void Crystal::StopAndEat() { StopOrGo(CurrentSpeed, speed, StoppingTimer); }

// A solid contact and a trigger contact with an edge end the crystal alike.
void Crystal::OnCollisionEnter(engine::Collision& collision) { OnTriggerEnter(*collision.collider); }

void Crystal::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Edge")) return;
    engine::Log::Write("Respawn");
    speed = 0.0f;
    engine::Destroy(gameObject());
}

}  // namespace starhop
