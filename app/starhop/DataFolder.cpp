#include <chrono>
#include <filesystem>

#include "app/starhop/Modes.h"
#include "engine/files/Prefs.h"

namespace starhop {

// Every file the game keeps lives beside the preferences.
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
