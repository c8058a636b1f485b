#include "game/voyage/MovingSpeed.h"

#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_RESET(MovingSpeed, speed);
STARHOP_RESET(MovingSpeed, Shipmoving);
STARHOP_RESET(MovingSpeed, Stoponplanet);
STARHOP_STATE(MovingSpeed, speed);
STARHOP_STATE(MovingSpeed, Shipmoving);
STARHOP_STATE(MovingSpeed, Stoponplanet);
STARHOP_STATE(MovingSpeed, usingshipstas);
STARHOP_FIELD(MovingSpeed, StartSpeed);

void MovingSpeed::Start() {
    rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    speed = StartSpeed;
    // Every voyage starts halted, whatever an earlier one left behind.
    Stop();
}

void MovingSpeed::Update() {
    if (ShipStats::Fuel >= 0.0f) {
        // Every frame, so a halted ship is held at rest.
        rb->velocity = engine::Vector3(0.0f, 0.0f, speed);
    } else {
        Stop();
        Shipmoving = false;
        engine::Time::timeScale = 0.0f;
    }
    if (Shipmoving) {
        ShipStats::Fuel -= usingshipstas * engine::Time::deltaTime;
        if (ShipStats::Food >= 0.0f) ShipStats::Food -= usingshipstas * engine::Time::deltaTime;
    }
}

void MovingSpeed::Stop() {
    speed = 0.0f;
    Shipmoving = false;
}

void MovingSpeed::Resume() {
    speed = StartSpeed;
    Shipmoving = true;
}

}  // namespace starhop
