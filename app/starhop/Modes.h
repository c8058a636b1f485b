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

}  // namespace starhop
