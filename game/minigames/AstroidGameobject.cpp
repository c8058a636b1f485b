/*
 * Flies one pooled asteroid and parks it again on contact with the ship or a boundary. Start
 * records the park position, Update moves the asteroid while it has speed, and the trigger handler
 * returns it for reuse instead of destroying it.
 */
#include "game/minigames/AstroidGameobject.h"

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"

namespace starhop {

STARHOP_RESET(AstroidGameobject, StartPostion);
STARHOP_STATE(AstroidGameobject, StartPostion);
STARHOP_FIELD(AstroidGameobject, speed);
STARHOP_FIELD(AstroidGameobject, TimetoMagic);
STARHOP_FIELD(AstroidGameobject, deltemagic);

void AstroidGameobject::Start() { StartPostion = transform().position(); }

void AstroidGameobject::Update() {
    transform().Translate(engine::Vector3(speed * engine::Time::deltaTime, 0.0f, 0.0f), engine::Space::Self);
    TimetoMagic += engine::Time::deltaTime;
}

void AstroidGameobject::OnTriggerEnter(engine::Collider& other) {
    // The ship counts the hit on its own side; here the asteroid only parks.
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Respawn") || object.CompareTag("MiniGameShip")) {
        engine::Log::Write("Respawn");
        // Speed must be cleared along with the move, or the next Update would carry the asteroid
        // away from its park position.
        speed = 0.0f;
        transform().SetPosition(StartPostion);
    }
}

}  // namespace starhop
