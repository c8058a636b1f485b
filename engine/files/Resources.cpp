#include "engine/files/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::string Resources::AssetFolder() {
    if (!folder_.empty()) return folder_;
    std::error_code ec;
    if (const char* env = std::getenv("STARHOP_ASSETS"); env && *env) return folder_ = env;
    if (fs::is_directory("assets", ec)) return folder_ = fs::absolute("assets", ec).string();
#ifdef STARHOP_ASSET_DIR
    return folder_ = STARHOP_ASSET_DIR;
#else
    return folder_ = "assets";
#endif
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
