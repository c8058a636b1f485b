#pragma once
// The settings screen, reached from the main menu and the pause screen: music
// and sound volume, text size, colours and motion, each changed in place, and
// the first-voyage guide shown again.
// Hidden until its canvas is shown; its Done button hides it.
#include "engine/ui/Canvas.h"

namespace starhop::kit {

engine::Canvas& BuildSettingsScreen();

}  // namespace starhop::kit
