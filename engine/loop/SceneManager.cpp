/*
 * Keeps scene builders in build order and one slot for a requested load. LoadScene only fills the
 * slot; ApplyPendingLoad empties it, clears the old scene's state and runs the builder, so a
 * callback that asks for a load can finish with its own scene intact.
 */
#include "engine/loop/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/world/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    scenes_.push_back({name, std::move(builder)});
}

void SceneManager::ClearRegistry() {
    scenes_.clear();
    pending_.reset();
    active_ = {};
}

std::optional<int> SceneManager::IndexOf(const std::string& name) {
    // If a name is registered twice the first entry wins; the second can be reached by index only.
    for (std::size_t k = 0; k < scenes_.size(); ++k)
        if (scenes_[k].name == name) return static_cast<int>(k);
    return std::nullopt;
}

void SceneManager::LoadScene(const std::string& name) {
    if (std::optional<int> index = IndexOf(name))
        pending_ = *index;
    else
        Log::Warning("Scene '" + name + "' is not in the build order; staying in the current scene");
}

void SceneManager::LoadScene(int buildIndex) {
    // A later request in the same frame replaces an earlier one.
    if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings())
        pending_ = buildIndex;
    else
        Log::Warning("Scene index " + std::to_string(buildIndex) + " is outside the build order (" +
                     std::to_string(sceneCountInBuildSettings()) + " scenes); staying in the current scene");
}

bool SceneManager::ApplyPendingLoad() {
    if (!pending_) return false;
    const int index = *pending_;
    // Emptied before the builder runs, so a load requested by the builder itself is kept for the
    // next call.
    pending_.reset();
    World::Current().Clear();
    PhysicsWorld::Current().Clear();
    EventSystem::Reset();
    active_ = {scenes_[index].name, index};
    scenes_[index].builder();
    return true;
}

}  // namespace engine
