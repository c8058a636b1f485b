#pragma once
// The command line of the game:
//   starhop                                  play in a window
//   starhop --screenshot FILE [--scene NAME] [--view map|ship|asteroids|hunting]
//           [--size WxH] [--frames N]        render to a PNG and exit
//   starhop --demo [--seed N] [--shots DIR] [--window]   autoplay a voyage
//   starhop --script FILE [--seed N] [--size WxH] [--window]   run an input script
//   starhop --record FILE [--seed N] [--size WxH]   play in a window, writing a script
//   starhop --monkey SECONDS [--seed N] [--size WxH]   random play, headless, checking the rules
//   starhop --version | --help
//   any of them with --data-dir DIR: preferences, the saved voyage and the
//   record of voyages in DIR instead of the mode's own folder; with
//   --verbose, every log line on standard error, not only warnings and errors
// main.cpp's help explains each option.
#include <cstdint>
#include <optional>
#include <string>

namespace starhop {

struct Options {
    enum class Mode { Play, Screenshot, Demo, Script, Record, Monkey, Version, Help };
    Mode mode = Mode::Play;
    std::string file;             // screenshot, script or record file
    std::string scene;            // --scene
    std::string view;             // --view
    std::string shotsFolder;      // --shots
    int width = 1280, height = 720;
    int frames = 0;               // --frames; 0 means the mode's default
    int monkeySeconds = 0;        // --monkey: game time to play
    std::optional<std::uint64_t> seed;
    bool window = false;          // --window
    bool verbose = false;         // --verbose
    std::string dataDir;          // --data-dir: the storage folder to run on
    std::string programPath;      // argv[0]
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

}  // namespace starhop
