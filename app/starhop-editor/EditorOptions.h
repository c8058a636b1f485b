#pragma once
// The editor's command line:
//   starhop-editor [FILE.json] [--screenshot OUT.png] [--size WxH] [--unfold]
//   starhop-editor --version | --help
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
    bool version = false;

    inline static const char* const kUsage =
        "usage: starhop-editor [FILE.json] [--screenshot OUT.png] [--size WIDTHxHEIGHT] [--unfold]\n"
        "       starhop-editor --version | --help\n";
    inline static const char* const kHelp =
        "\n"
        "  FILE.json              the planet settings to open (assets/planets/ holds the game's); a file\n"
        "                         that does not exist yet starts a new planet that saves there\n"
        "  --screenshot OUT.png   draw the editor offscreen, write one PNG picture and stop\n"
        "  --size WIDTHxHEIGHT    the window or picture in pixels, 320 to 8192 a side (default 1280x800)\n"
        "  --unfold               open both settings panels (shape and colour) at the start\n"
        "  --version              print the version and stop\n"
        "  --help, -h             print this help and stop\n"
        "\n"
        "Drag the planet to turn it; zoom with the wheel or the View menu. The panels edit its shape\n"
        "and colour; Save writes the settings back.\n"
        "\n"
        "Examples:\n"
        "  starhop-editor assets/planets/rocky.json\n"
        "  starhop-editor new-planet.json --screenshot editor.png --unfold\n";

    // Nothing, with the reason in `error`, for a command line it cannot use.
    static std::optional<EditorOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace starhop
