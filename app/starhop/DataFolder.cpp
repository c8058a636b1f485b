#include "app/starhop/Modes.h"
#include "engine/files/Prefs.h"

namespace starhop {

// Every file the game keeps lives beside the preferences.
void UseDataFolder(const Options& options) {
    if (!options.dataDir.empty()) engine::Prefs::SetFolder(options.dataDir);
}

}  // namespace starhop
