#pragma once
// What the scenes around the voyage share: stars drifting past, a slowly
// turning generated planet in its haze with a moon and a belt of rocks, a
// fade in from the dark, the music, the time scale set back to 1 however the voyage
// before ended (FastForward sets it every frame, and nothing in these scenes
// can be paused or lost), and a title.
#include <string>

#include "engine/world/GameObject.h"
#include "engine/ui/Text.h"
#include "game/voyage/MainMenu.h"

namespace starhop {

// Returns the scene's MainMenu, for the buttons that change scenes.
MainMenu& BuildMenuBackdrop(const std::string& planetLook);
engine::Text& MenuTitle(engine::GameObject& canvas, const std::string& text, float size);

}  // namespace starhop
