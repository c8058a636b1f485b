#pragma once
// Text resources by name, read from the assets folder: "Names" is
// assets/Names.txt. The folder is where STARHOP_ASSETS points, else assets/
// in the working directory, else share/starhop/assets beside the program's
// bin/ folder (an install, or the build folder's copy). No path of the
// machine that built the program is read: a browser has its assets at
// /assets, the working directory's.
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::string AssetFolder();
    static void SetAssetFolder(const std::string& folder) { folder_ = folder; }

private:
    inline static std::string folder_;
};

}  // namespace engine
