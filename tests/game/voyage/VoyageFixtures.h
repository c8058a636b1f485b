#pragma once
// Small scenes for the voyage behaviours: the status display and a ship that
// can fly into stops. Each test's new harness resets the class-wide state.
#include <string>

#include "engine/core/Log.h"

#include "engine/world/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ShipStats.h"

namespace starhop::testing {

// True when some log line begins with `prefix` (exception texts end in
// compiler-specific type names).
inline bool LoggedStartingWith(const std::string& prefix) {
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

inline engine::Text& Label(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<engine::Text>();
}

inline engine::Canvas& CanvasObject(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<engine::Canvas>();
}

// The status display: "Status" carries ShipStats; "Lose" the lose canvas;
// "FuelText", "FoodText", "Money1" and "Money2" the labels.
inline ShipStats& BuildStatus(float startFuel, float startFood) {
    ShipStats& stats = engine::GameObject::Create("Status").AddComponent<ShipStats>();
    stats.FuelChange = startFuel;
    stats.FoodChange = startFood;
    stats.Lose = CanvasObject("Lose");
    stats.FuelText = Label("FuelText");
    stats.FoodText = Label("FoodText");
    stats.CurrencyText.push_back(Label("Money1"));
    stats.CurrencyText.push_back(Label("Money2"));
    return stats;
}

// The ship: tagged "Player", a body moved by velocity and a small box.
inline MovingSpeed& BuildShip(float startSpeed) {
    engine::GameObject& ship = engine::GameObject::Create("Ship");
    ship.tag = "Player";
    ship.AddComponent<engine::Rigidbody>();
    ship.AddComponent<engine::BoxCollider>();
    MovingSpeed& motion = ship.AddComponent<MovingSpeed>();
    motion.StartSpeed = startSpeed;
    return motion;
}

}  // namespace starhop::testing
