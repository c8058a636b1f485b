/*
 * Moves the pickup straight toward the ship every frame and adds its food on the first trigger
 * contact with it. Contact, not arrival, is what pays out.
 */
#include "game/minigames/RadishPickup.h"

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_FIELD(RadishPickup, Speed);
STARHOP_FIELD(RadishPickup, FoodGain);

void RadishPickup::Update() {
    const engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    if (!ship) return;
    const engine::Vector3 offset = ship->transform().position() - transform().position();
    const float distance = glm::length(offset);
    const float step = Speed * engine::Time::deltaTime;
    // Snaps to the ship when the step would reach or pass it: at 0.3 units away, a step of 0.5
    // would overshoot. It also keeps a distance of 0 out of the division.
    if (distance > step) transform().SetPosition(transform().position() + offset / distance * step);
    else transform().SetPosition(ship->transform().position());
}

// Stocked once, however many of the ship's colliders it touches.
void RadishPickup::OnTriggerEnter(engine::Collider& other) {
    if (collected_ || !other.gameObject().CompareTag("Player")) return;
    // Set before the payout, so a further contact finds it already true.
    collected_ = true;
    ShipStats::Food += FoodGain;
    // Only the text is rounded: a gain of 7.5 is added in full but reads +8.
    if (Notice) Notice->text = "Radish salvaged: +" + std::to_string(static_cast<int>(std::lround(FoodGain))) + " food";
    engine::Destroy(gameObject());
}

}  // namespace starhop
