#include "play/MonkeyChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/ShipStats.h"
#include "play/StateSnapshot.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/content/Tuning.h"

namespace starhop {

namespace {

using engine::GameObject;

// The views of the voyage, one camera each.
constexpr const char* kViewCameras[] = {"Map Camera", "Ship Camera", "Asteroid Camera", "Hunting Camera"};
// Canvases from this sorting order up are pop-ups: each takes the input
// from the views and HUDs below it, and no two share a level.
constexpr int kPopupOrder = 10;
// No voyage can earn or owe this much; beyond it the money has wrapped.
constexpr long kMoneyBound = 1000000;

bool Live(const GameObject& object) { return !object.destroyPending() && object.activeInHierarchy(); }

template <class T>
T* Find(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

bool Shown(const std::string& canvasName) {
    const GameObject* object = GameObject::Find(canvasName);
    const engine::Canvas* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->enabled && engine::IsShownOnUi(*object);
}

// The page a stop's pop-up shows: its greeting, the talk, the store or the
// hunt's offer; an event's pop-up has one page.
std::string PageOf(const std::string& popup) {
    const std::string stop = popup.substr(0, popup.rfind(" Popup"));
    for (const char* page : {"Greeting", "Talk", "Trade", "Hunt"}) {
        const GameObject* object = GameObject::Find(stop + " " + page);
        if (object && Live(*object)) return std::string("/") + page;
    }
    return "";
}

std::optional<std::string> NotFinite(const std::string& path, const engine::StateValue& value) {
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        return path + " is " + std::to_string(*number);
    return std::nullopt;
}

std::string Within(const char* what, double value, double low, double high) {
    if (value >= low && value <= high) return "";
    return std::string(what) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
           std::to_string(high);
}

}  // namespace

std::optional<std::string> MonkeyChecks::Check() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene != scene_) {
        scene_ = scene;
        lostShown_ = arrivalShown_ = fastForwardLive_ = crewSick_[0] = crewSick_[1] = false;
        if (scene == kProgramScene) ++started_;
    }
    if (auto broken = CheckLiveNumbers()) return broken;
    if (++frames_ % kWholeStateFrames == 0)
        if (auto broken = CheckWholeState()) return broken;

    // Who has the input: the view, then the topmost pop-up over it.
    std::vector<std::string> views;
    for (const char* name : kViewCameras) {
        const engine::Camera* camera = Find<engine::Camera>(name);
        if (camera && camera->enabled && Live(camera->gameObject())) views.push_back(name);
    }
    // A pop-up is a shown canvas on a pop-up level that takes input: a cover
    // that lets every press through (a fade) is in charge of nothing.
    std::set<const engine::Canvas*> takingInput;
    for (const engine::UiElement& element : engine::VisibleUi())
        if (engine::CatchesPresses(element)) takingInput.insert(element.canvas);
    std::map<int, std::vector<std::string>> popups;
    for (const engine::Canvas* canvas : takingInput)
        if (canvas->sortingOrder >= kPopupOrder) popups[canvas->sortingOrder].push_back(canvas->gameObject().name);
    for (auto& [order, names] : popups) std::sort(names.begin(), names.end());
    if (scene == kProgramScene && views.size() != 1) {
        std::string list;
        for (const std::string& view : views) list += (list.empty() ? "" : ", ") + view;
        return "the voyage shows " + std::to_string(views.size()) + " views at once (" + list + ")";
    }
    for (const auto& [order, names] : popups)
        if (names.size() > 1) return "two pop-ups are in charge of input at once: " + names[0] + " and " + names[1];
    place_ = scene + (views.empty() ? "" : "/" + views[0]);
    if (!popups.empty()) {
        const std::string& popup = popups.rbegin()->second[0];
        place_ += "/" + popup + PageOf(popup);
    }
    visited_.insert(place_);
    NoteCures();

    if (scene == kProgramScene) return CheckVoyage();
    return std::nullopt;
}

// What every frame can afford: the class-wide fields (where the voyage's
// numbers live), every position and the time scale.
std::optional<std::string> MonkeyChecks::CheckLiveNumbers() const {
    for (const auto& [path, get] : engine::StateRegistry::Statics())
        if (auto broken = NotFinite(path, get())) return broken;
    for (const auto& object : engine::World::Current().objects()) {
        const engine::Vector3 p = object->transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return "the object '" + object->name + "' is at a position that is not finite";
    }
    if (!std::isfinite(engine::Time::timeScale)) return "the time scale is not finite";
    return std::nullopt;
}

std::optional<std::string> MonkeyChecks::CheckWholeState() const {
    const engine::StateSnapshot snapshot = engine::StateSnapshot::Capture();
    for (const auto& [path, value] : snapshot.values())
        if (auto broken = NotFinite(path, value)) return broken;
    return std::nullopt;
}

// A shipmate who was sick and is well again, alive, has been to the pharmacy.
void MonkeyChecks::NoteCures() {
    const bool sick[] = {ShipmatesStats1::IsSick() && !ShipmatesStats1::Dead,
                         ShipmatesStats2::IsSick() && !ShipmatesStats2::Dead};
    const bool alive[] = {!ShipmatesStats1::Dead, !ShipmatesStats2::Dead};
    for (int mate : {0, 1}) {
        if (crewSick_[mate] && !sick[mate] && alive[mate] && scene_ == kProgramScene)
            visited_.insert(scene_ + "/Ship Camera/Pharmacy");
        crewSick_[mate] = sick[mate];
    }
}

std::set<std::string> MonkeyChecks::kindsVisited() const {
    std::set<std::string> kinds;
    for (const std::string& place : visited_) {
        std::string kind;
        for (std::size_t i = 0; i < place.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(place[i]))) kind += place[i];
            else if (i == 0 || !std::isdigit(static_cast<unsigned char>(place[i - 1]))) kind += '#';
        }
        kinds.insert(kind);
    }
    return kinds;
}

std::optional<std::string> MonkeyChecks::CheckVoyage() {
    for (const std::string& out :
         {Within("the fuel", ShipStats::Fuel, 0.0, 100.0), Within("the food", ShipStats::Food, 0.0, 100.0),
          Within("the first shipmate's health", ShipmatesStats1::Health, 0.0, 100.0),
          Within("the second shipmate's health", ShipmatesStats2::Health, 0.0, 100.0),
          Within("the money", ShipStats::currency, -kMoneyBound, kMoneyBound)})
        if (!out.empty()) return out;

    const bool lost = Shown("Lose Screen"), arrived = Shown("Arrival"), paused = Shown("Pause Screen");
    if (lost && !lostShown_) {
        ++lost_;
        if (ShipStats::Fuel > 0.0f && !(ShipmatesStats1::Dead && ShipmatesStats2::Dead))
            return "the voyage was lost with fuel left (" + std::to_string(ShipStats::Fuel) +
                   ") and a shipmate alive";
    }
    if (arrived && !arrivalShown_) {
        ++won_;
        const auto* map = Find<MiniMapPointanClick>("Star Map");
        if (!map || map->Planetpopup < tuning::kHops)
            return "the voyage was won after " + std::to_string(map ? map->Planetpopup : 0) + " of " +
                   std::to_string(tuning::kHops) + " hops";
    }
    lostShown_ = lost;
    arrivalShown_ = arrived;

    // Fast-forward sets the time scale in its Update: from the frame after its
    // object comes back (on resuming), not in the frame that brings it back.
    const GameObject* fastForward = GameObject::Find("Fast Forward");
    const bool fastForwardRan = fastForwardLive_ && fastForward && Live(*fastForward);
    fastForwardLive_ = fastForward && Live(*fastForward);
    float expected = 1.0f;
    if (lost || arrived || paused)
        expected = 0.0f;
    else if (fastForwardRan && engine::Input::GetButton("FastForward"))
        expected = 10.0f;
    else if (!fastForwardRan)
        return std::nullopt;  // what the pause or the resume left
    if (engine::Time::timeScale != expected)
        return "the time scale is " + std::to_string(engine::Time::timeScale) + " where it should be " +
               std::to_string(expected) + (lost ? " (voyage lost)" : arrived ? " (voyage won)" : paused ? " (paused)" : "");
    return std::nullopt;
}

}  // namespace starhop
