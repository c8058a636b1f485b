// The saved voyage, as the menu reads it and Continue puts it back: whatever
// a player's disk holds as voyage.json must be refused with a reason or
// resumed, never crash, never hang. An input the menu accepts is continued
// in full: "Program" is built from it, its fields checked against the scene
// and put back, and a few frames run on what was loaded.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/platform/headless/Harness.h"
#include "game/save/VoyageFile.h"
#include "scenes/builders/Scenes.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "starhop-fuzz-voyage-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::Log::SetEcho(false);
        return fs::path(pattern);
    }();
    return folder;
}

engine::Harness& Game() {
    static engine::Harness* harness = [] {
        auto* made = new engine::Harness(1280, 720, 1);
        starhop::RegisterGameScenes();
        return made;
    }();
    return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    engine::Harness& game = Game();
    std::error_code ec;
    fs::remove_all(folder, ec);  // the files kept aside from the last input
    fs::create_directories(folder, ec);
    engine::Prefs::SetFolder(folder.string());
    std::ofstream(folder / "voyage.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    starhop::VoyageFile::refusal.clear();
    const auto save = starhop::VoyageFile::Read();
    // A file is refused with a reason, or read; never both, never neither.
    if (save.has_value() == !starhop::VoyageFile::refusal.empty()) std::abort();
    if (save) {
        starhop::VoyageFile::HeadlineOf(*save);
        starhop::VoyageFile::BeginResume(*save);
        game.LoadScene("Program");
        game.Step(3);
        // Resumed, or refused by the scene with a reason and the menu shown.
        if (starhop::VoyageFile::resuming) std::abort();
    }
    engine::Log::Clear();
    return 0;
}
