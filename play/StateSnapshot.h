#pragma once
// The game's state at one moment, as scripts see it: a flat map from path to
// value. Paths (docs/scripts.md lists them):
//   Game.version, Scene.name, Scene.index, Time.timeScale
//   Class.field                 class-wide fields declared with STARHOP_STATE
//   Object/Class.field          per-object fields declared with STARHOP_FIELD
//   GameObject/Object.active    Camera/Object.enabled   Canvas/Object.shown
//   Text/Object.text            Button/Object.interactable
//   Prefs/key
// Where several objects share a name, each path shows the first active object
// in creation order that has it, or, when no active one has it, the first
// inactive one that does.
#include <map>
#include <string>
#include <vector>

#include "engine/world/StateRegistry.h"

namespace engine {

class StateSnapshot {
public:
    static StateSnapshot Capture();
    // Enough of the state to hold `path`, if it exists: only the objects whose
    // names occur in it are read, which keeps a check cheap in a big scene.
    static StateSnapshot CaptureFor(const std::string& path);

    // The value at `path`, or null when there is no such path.
    const StateValue* Find(const std::string& path) const;
    // Up to `count` existing paths that look like `path`, for error messages.
    std::vector<std::string> Near(const std::string& path, std::size_t count = 5) const;
    // One line of JSON, keys sorted; whole numbers without a fraction.
    std::string ToJson() const;

    const std::map<std::string, StateValue>& values() const { return values_; }

private:
    static StateSnapshot Capture(const std::string* path);

    std::map<std::string, StateValue> values_;
};

}  // namespace engine
