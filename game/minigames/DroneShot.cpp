/*
 * Aims a drone's shot once, at the place where the ship stands when Start runs, and then flies it
 * straight on without homing. A hit on the ship costs fuel from the shared ShipStats; the ship or
 * a bolt ends the shot.
 */
#include "game/minigames/DroneShot.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_FIELD(DroneShot, Speed);
STARHOP_FIELD(DroneShot, FuelPerHit);

void DroneShot::Start() {
    // A shot fired with no ship in the scene flies on toward -z until its
    // timer removes it.
    if (const engine::GameObject* ship = engine::GameObject::FindWithTag("Player")) {
        const engine::Vector3 offset = ship->transform().position() - transform().position();
        // A zero offset has no direction and cannot be normalized, so the default direction stays.
        if (glm::length(offset) > 0.0f) direction_ = glm::normalize(offset);
    }
}

void DroneShot::FixedUpdate() {
    transform().SetPosition(transform().position() + direction_ * Speed * engine::Time::fixedDeltaTime);
}

void DroneShot::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Player")) {
        ShipStats::Fuel -= FuelPerHit;
        if (Notice) Notice->text = "Hit! -" + std::to_string(static_cast<int>(std::lround(FuelPerHit))) + " fuel";
    } else if (!object.CompareTag("Hurt")) {
        // Anything that is neither the ship nor a bolt leaves the shot flying.
        return;
    }
    engine::Destroy(gameObject());
}

}  // namespace starhop
