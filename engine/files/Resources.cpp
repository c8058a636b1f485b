#include "engine/files/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// <prefix>/share/starhop/assets for a program in <prefix>/bin: an install,
// and the build folder, which keeps a copy there. Empty when the program's
// own path cannot be known.
std::string AssetsBesideProgram() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return "";
    const fs::path folder = program.parent_path().parent_path() / "share" / "starhop" / "assets";
    return fs::is_directory(folder, ec) ? folder.string() : "";
}

}  // namespace

std::string Resources::AssetFolder() {
    if (!folder_.empty()) return folder_;
    std::error_code ec;
    if (const char* env = std::getenv("STARHOP_ASSETS"); env && *env) return folder_ = env;
    if (fs::is_directory("assets", ec)) return folder_ = fs::absolute("assets", ec).string();
    if (std::string beside = AssetsBesideProgram(); !beside.empty()) return folder_ = beside;
    return folder_ = "assets";
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // Resource names are plain names, never paths out of the folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
    for (const char* extension : {".txt", ""}) {
        const fs::path path = fs::path(AssetFolder()) / (name + extension);
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

}  // namespace engine
