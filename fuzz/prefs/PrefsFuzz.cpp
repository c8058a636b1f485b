// The preferences file, as the game reads it at start: whatever a player's
// disk holds must read as a store of strings (empty when it is unusable),
// never crash, and never hang.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Prefs.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "starhop-fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::Log::SetEcho(false);
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    fs::remove_all(folder, ec);  // the files kept aside from the last input
    fs::create_directories(folder, ec);
    std::ofstream(folder / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    engine::Prefs::SetFolder(folder.string());
    for (const auto& [key, value] : engine::Prefs::All())
        if (engine::Prefs::GetString(key, value + "?") != value) std::abort();
    engine::Log::Clear();
    return 0;
}
