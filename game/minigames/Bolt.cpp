#include "game/minigames/Bolt.h"

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/minigames/Enemiesv2.h"

namespace starhop {

STARHOP_FIELD(Bolt, Speed);
STARHOP_FIELD(Bolt, Direction);

void Bolt::FixedUpdate() {
    transform().SetPosition(transform().position() + Direction * Speed * engine::Time::fixedDeltaTime);
}

// The drone counts the hit itself; the bolt is spent on it.
void Bolt::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<Enemiesv2>()) engine::Destroy(gameObject());
}

}  // namespace starhop
