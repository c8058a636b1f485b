#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/starhop/Modes.h"
#include "engine/files/Prefs.h"

namespace starhop {

namespace fs = std::filesystem;

namespace {

// Where builds before 1.0 kept the player's files: SDL's folder for the game,
// $XDG_DATA_HOME/Starhop/starhop (else ~/.local/share/Starhop/starhop).
fs::path SdlPrefPathOfOldBuilds() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "Starhop" / "starhop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "Starhop" / "starhop";
    return {};
}

}  // namespace

void UsePlayerFolders(const Options& options) {
    if (!options.dataDir.empty()) {
        UseDataFolder(options);
        return;
    }
    engine::Prefs::SetFolders(engine::Prefs::UserConfigFolder(), engine::Prefs::UserDataFolder());
    // Once: the files of older builds move in (preferences that were kept
    // beside the saves, and SDL's folder), and the old folders go once empty.
    engine::Prefs::MoveInFrom(engine::Prefs::UserDataFolder());
    if (const fs::path old = SdlPrefPathOfOldBuilds(); !old.empty()) {
        engine::Prefs::MoveInFrom(old.string());
        std::error_code ec;
        if (fs::is_empty(old.parent_path(), ec)) fs::remove(old.parent_path(), ec);
    }
}

// Every file the game keeps lives in the one folder.
void UseDataFolder(const Options& options) {
    if (!options.dataDir.empty()) engine::Prefs::SetFolder(options.dataDir);
}

ScratchDataFolder::ScratchDataFolder(const char* mode) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder_ = (std::filesystem::temp_directory_path() / ("starhop-" + std::string(mode) + "-" + std::to_string(stamp)))
                  .string();
    engine::Prefs::SetFolder(folder_);
}

ScratchDataFolder::~ScratchDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

}  // namespace starhop
