/*
 * Flattens the running game into a sorted map from path to value, which scripts look up, search
 * for near misses or print as JSON. Capture takes the scene, time and registered class-wide values
 * first, then walks the world's objects, active ones first, and adds the stored preferences last.
 * Object values go in with emplace, so the first writer of a path wins; that is why the walking
 * order matters. Nothing is refreshed afterwards: a later state needs a new capture.
 */
#include "play/StateSnapshot.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/files/Prefs.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/world/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "scenes/content/Version.h"

namespace engine {

namespace {

// An object already marked for destruction counts as gone, even though the world still lists it.
bool Live(const GameObject& object) { return !object.destroyPending() && object.activeInHierarchy(); }

// Active objects in creation order, then the others: each path is taken from
// the first object that has it.
std::vector<const GameObject*> InPrecedence() {
    // Two passes over the same list keep creation order within each group. Objects pending
    // destruction are left out of both, so they never supply a path. The pointers are borrowed
    // from the world and serve only while it keeps its objects.
    std::vector<const GameObject*> ordered;
    for (const auto& object : World::Current().objects())
        if (Live(*object)) ordered.push_back(object.get());
    for (const auto& object : World::Current().objects())
        if (!object->destroyPending() && !Live(*object)) ordered.push_back(object.get());
    return ordered;
}

// Uses emplace throughout: for a name already seen, an existing path keeps its value and only
// paths still absent are added. The same holds for two components of one type on a single object.
void AddObject(const GameObject& object, std::map<std::string, StateValue>& values) {
    const std::string& name = object.name;
    const bool live = Live(object);
    values.emplace("GameObject/" + name + ".active", live);
    for (const auto& owned : object.components()) {
        const Component& component = *owned;
        if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
            // An enabled camera on an inactive object reads false, because it is not in use.
            values.emplace("Camera/" + name + ".enabled", live && camera->enabled);
        } else if (dynamic_cast<const Canvas*>(&component)) {
            values.emplace("Canvas/" + name + ".shown", IsShownOnUi(object));
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            values.emplace("Text/" + name + ".text", text->text);
        } else if (const auto* button = dynamic_cast<const Button*>(&component)) {
            values.emplace("Button/" + name + ".interactable", button->interactable);
        }
        // Runs for every component, including those handled above; a field whose getter returns no
        // value for this component adds no path.
        for (const StateRegistry::Field& field : StateRegistry::Fields())
            if (std::optional<StateValue> value = field.get(component))
                values.emplace(name + "/" + field.className + "." + field.fieldName, std::move(*value));
    }
}

nlohmann::json ToJsonValue(const StateValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    if (const double* number = std::get_if<double>(&value)) {
        // Whole numbers are cast so that 3.0 prints as 3, while 2.5 stays a fraction. The bound
        // keeps the cast within the range of int64. Infinity passes the trunc test but fails the
        // bound, and NaN fails the trunc test, so both reach the return below.
        if (std::trunc(*number) == *number && std::fabs(*number) < 9007199254740992.0)
            return static_cast<std::int64_t>(*number);
        return *number;  // NaN and infinity become null, as JSON has no word for them
    }
    return nullptr;
}

// Everything before the last dot: "Ship/HopGate.Ship" gives "Ship/HopGate". A path without a dot
// is its own head.
std::string Head(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// What follows the last dot or slash: "Text/Title.text" gives "text", and "Prefs/key" gives "key".
std::string Tail(const std::string& path) {
    const auto cut = path.find_last_of("./");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

StateSnapshot StateSnapshot::Capture() { return Capture(nullptr); }

StateSnapshot StateSnapshot::CaptureFor(const std::string& path) { return Capture(&path); }

StateSnapshot StateSnapshot::Capture(const std::string* path) {
    StateSnapshot snapshot;
    auto& values = snapshot.values_;
    const Scene scene = SceneManager::GetActiveScene();
    values["Game.version"] = std::string(starhop::kVersion);
    values["Scene.name"] = scene.name;
    // Stored as a double, the number type ToJsonValue reads; it still prints without a fraction.
    values["Scene.index"] = static_cast<double>(scene.buildIndex);
    values["Time.timeScale"] = ToStateValue(Time::timeScale);
    // The loop's own path hides the parameter here; the filter below sees the parameter again.
    for (const auto& [path, get] : StateRegistry::Statics()) values[path] = get();
    // The filter is a plain substring test, so it may read more objects than needed but not fewer:
    // "Text/Title.text" also reads an object named "Tit". An empty name occurs in every path.
    for (const GameObject* object : InPrecedence())
        if (!path || path->find(object->name) != std::string::npos) AddObject(*object, values);
    for (const auto& [key, value] : Prefs::All()) values["Prefs/" + key] = value;
    return snapshot;
}

// The pointer leads into this snapshot's map, so it must not outlive the snapshot; do not keep one
// taken from a temporary.
const StateValue* StateSnapshot::Find(const std::string& path) const {
    auto found = values_.find(path);
    return found == values_.end() ? nullptr : &found->second;
}

// Paths with the same head come first, which catches a misspelt field: "Text/Title.txt" finds
// "Text/Title.text". Paths with the same tail fill what room is left, which catches a wrong object
// or class. The second pass excludes equal heads so that no path is listed twice.
std::vector<std::string> StateSnapshot::Near(const std::string& path, std::size_t count) const {
    std::vector<std::string> near;
    const std::string head = Head(path), tail = Tail(path);
    for (const auto& [candidate, value] : values_)
        if (near.size() < count && Head(candidate) == head) near.push_back(candidate);
    for (const auto& [candidate, value] : values_)
        if (near.size() < count && Head(candidate) != head && Tail(candidate) == tail) near.push_back(candidate);
    return near;
}

std::string StateSnapshot::ToJson() const {
    // Starting from an explicit object makes an empty snapshot print as {} and not as null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [path, value] : values_) json[path] = ToJsonValue(value);
    // Labels may hold any bytes; a broken UTF-8 sequence must not stop a dump.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
