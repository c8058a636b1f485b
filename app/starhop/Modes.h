#pragma once
// Each way of running the game, one file each. Every mode returns the
// process's exit status.
#include "app/starhop/Options.h"

namespace starhop {

int RunPlay(const Options& options);        // PlayMode.cpp
int RunScreenshot(const Options& options);  // ScreenshotMode.cpp
int RunDemo(const Options& options);        // DemoMode.cpp
int RunScript(const Options& options);      // ScriptMode.cpp
int RunRecord(const Options& options);      // ScriptMode.cpp
int RunMonkey(const Options& options);      // MonkeyMode.cpp

// --data-dir: keeps the game's files in that folder rather than the mode's
// own; each mode calls it once its own folder is set (a harness sets one).
void UseDataFolder(const Options& options);  // DataFolder.cpp

}  // namespace starhop
