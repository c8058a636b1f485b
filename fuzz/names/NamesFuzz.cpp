// The name lists (assets/Names.txt), as the crew screens read them: any file
// gives lists, maybe empty, and a label, maybe blank, never a crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Resources.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/crew/nameGenerator.h"

namespace {

namespace fs = std::filesystem;

// The setup runs once per process, on the first call. mkdtemp overwrites the X's in pattern with
// the name it made, so pattern then holds the real folder path.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "starhop-fuzz-names-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::Log::SetEcho(false);
        engine::Resources::SetAssetFolder(pattern);
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Awake and Start run. Truncating drops the previous input.
    std::ofstream(Folder() / "Names.txt", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
    engine::Engine::Reset();
    // A fixed seed makes random choices repeat when the same input is run again.
    engine::Random::InitState(1);
    auto& names = engine::GameObject::Create("Names").AddComponent<starhop::nameGenerator>();
    // The label is set before the hooks, which are called by hand as no frame runs here.
    names.theNames = engine::GameObject::Create("Label").AddComponent<engine::Text>();
    names.Awake();
    names.Start();
    engine::Engine::Reset();
    engine::Log::Clear();
    return 0;
}
