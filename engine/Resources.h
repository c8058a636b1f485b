#pragma once
// Text resources by name, read from the assets folder: "Names" is
// assets/Names.txt. The folder is found beside the program (../../assets from
// build/bin), in the working directory, or where STARHOP_ASSETS points.
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::string AssetFolder();
    static void SetAssetFolder(const std::string& folder) { folder_ = folder; }
    // Set by the platform from argv[0].
    static void SetProgramPath(const std::string& path) { programPath_ = path; }

private:
    inline static std::string folder_;
    inline static std::string programPath_;
};

}  // namespace engine
