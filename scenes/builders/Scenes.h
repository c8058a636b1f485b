#pragma once
// The game's scenes, in build order, and the views inside them.
#include <string>

namespace starhop {

// Registers every scene of the game with the engine's scene manager, in
// build order (scene 0 opens first). Calling it again starts the list afresh.
void RegisterGameScenes();

// Switches the active scene to one of its views ("map", "ship", "asteroids",
// "hunting"), as the game's own buttons would. Called once the scene's objects
// have started; false when the active scene has no such view.
bool ShowView(const std::string& view);

}  // namespace starhop
