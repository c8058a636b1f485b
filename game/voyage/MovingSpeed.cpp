/*
 * Moves the ship along z and burns fuel and food while it is under way. Stop and Resume only
 * change the speed and the moving flag; the next Update turns them into velocity on the rigidbody
 * that Start looked up. The same values, with each carrier's position, are registered for saving.
 */
#include "game/voyage/MovingSpeed.h"

#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_RESET(MovingSpeed, speed);
STARHOP_RESET(MovingSpeed, Shipmoving);
STARHOP_RESET(MovingSpeed, Stoponplanet);
STARHOP_SAVE(MovingSpeed, speed, 0, 1e4);
STARHOP_SAVE(MovingSpeed, Shipmoving);
STARHOP_SAVE(MovingSpeed, Stoponplanet);
// The ship's place on its course.
[[maybe_unused]] static const bool starhop_save_MovingSpeed_position = engine::SavedFields::Add(
    {"MovingSpeed.position",
     [] {
         engine::SavedValue all = engine::SavedValue::object();
         engine::SavedFields::ForEachCarrier<MovingSpeed>([&](const std::string& name, MovingSpeed& ship) {
             const engine::Vector3 p = ship.transform().position();
             all[name] = {p.x, p.y, p.z};
         });
         return all;
     },
     [](const engine::SavedValue& v) -> std::string {
         // An empty result means the value is acceptable. The loader below indexes three numbers
         // per carrier without checking, so a missing name or a wrong length has to be refused
         // here.
         if (!v.is_object()) return "is not an object of names";
         std::string problem;
         engine::SavedFields::ForEachCarrier<MovingSpeed>([&](const std::string& name, MovingSpeed&) {
             if (!problem.empty()) return;
             if (!v.contains(name) || !v.at(name).is_array() || v.at(name).size() != 3) {
                 problem = name + " has no position";
                 return;
             }
             // Each coordinate must lie within a million either way, so a z of 2000000 is refused.
             for (const engine::SavedValue& c : v.at(name))
                 if (!engine::SavedFields::CheckValue<float>(c, -1e6, 1e6).empty()) problem = name + " is off the course";
         });
         return problem;
     },
     [](const engine::SavedValue& v) {
         engine::SavedFields::ForEachCarrier<MovingSpeed>([&](const std::string& name, MovingSpeed& ship) {
             const engine::SavedValue& p = v.at(name);
             ship.transform().SetPosition({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
         });
     }});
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
    // Exactly zero fuel still counts as running; only a value below zero halts the ship and
    // freezes game time.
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
        // Food is tested before the subtraction, so it can end just under zero: 0.01 less 0.03
        // leaves -0.02, and then it stays there.
        if (ShipStats::Food >= 0.0f) ShipStats::Food -= usingshipstas * engine::Time::deltaTime;
    }
}

void MovingSpeed::Stop() {
    speed = 0.0f;
    Shipmoving = false;
}

// Returns to StartSpeed, not to the speed held before the stop.
void MovingSpeed::Resume() {
    speed = StartSpeed;
    Shipmoving = true;
}

}  // namespace starhop
