#pragma once
// The editor's command line:
//   starhop-editor [FILE.json] [--screenshot OUT.png] [--size WxH] [--unfold]
#include <optional>
#include <string>
#include <vector>

namespace starhop {

class EditorOptions {
public:
    std::string file;        // the settings file to open; empty for a new planet
    std::string screenshot;  // write one picture of the editor here and exit
    int width = 1280, height = 800;
    bool unfold = false;     // start with both settings panels open
    bool help = false;

    inline static const char* const kUsage =
        "usage: starhop-editor [FILE.json] [--screenshot OUT.png] [--size WIDTHxHEIGHT] [--unfold]\n";

    // Nothing, with the reason in `error`, for a command line it cannot use.
    static std::optional<EditorOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace starhop
