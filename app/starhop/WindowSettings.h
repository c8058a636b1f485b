#pragma once
// The game's window: its title, its size from the command line and the keys
// the game binds. Every mode that opens a window starts from these.
#include "app/starhop/Options.h"
#include "engine/platform/sdl/GameWindow.h"

namespace starhop {

// `visible` false gives a hidden window for offscreen rendering, silent.
engine::GameWindow::Settings GameWindowSettings(const Options& options, bool visible);

}  // namespace starhop
