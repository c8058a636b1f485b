/*
 * Makes the sample scene the only registered scene, and so the first in build order.
 */
#include "scenes/Scenes.h"

#include "engine/SceneManager.h"
#include "scenes/SampleScene.h"

namespace starhop {

void RegisterGameScenes() {
    // Clearing first lets this be called again without keeping earlier registrations.
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Sample", BuildSampleScene);
}

// Answers false for every name, as there are no views here to switch to.
bool ShowView(const std::string&) { return false; }

}  // namespace starhop
