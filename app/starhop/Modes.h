#pragma once
// Each way of running the game, one file each. Every mode returns the
// process's exit status.
#include <string>

#include "app/starhop/Options.h"

namespace starhop {

int RunPlay(const Options& options);        // PlayMode.cpp
int RunScreenshot(const Options& options);  // ScreenshotMode.cpp
int RunDemo(const Options& options);        // DemoMode.cpp
int RunScript(const Options& options);      // ScriptMode.cpp
int RunRecord(const Options& options);      // ScriptMode.cpp
int RunMonkey(const Options& options);      // MonkeyMode.cpp

// The player's own folders, where play keeps its files: preferences in
// $XDG_CONFIG_HOME/starhop, saves in $XDG_DATA_HOME/starhop (with the usual
// fallbacks under the home folder), the files of older builds moved in once;
// or --data-dir's, when it is given.
void UsePlayerFolders(const Options& options);  // DataFolder.cpp

// --data-dir: keeps the game's files in that folder rather than the mode's
// own; each mode calls it once its own folder is set (a harness sets one).
void UseDataFolder(const Options& options);  // DataFolder.cpp

// A run that must leave the player's files alone (the demo, screenshots)
// keeps its preferences and saves in a folder of its own for as long as it
// lives, removed afterwards.
class ScratchDataFolder {  // DataFolder.cpp
public:
    explicit ScratchDataFolder(const char* mode);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::string folder_;
};

}  // namespace starhop
