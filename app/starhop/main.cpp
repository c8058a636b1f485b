#include <cstdio>
#include <string>

#include "app/starhop/Modes.h"
#include "app/starhop/Options.h"

namespace {

const char* kUsage =
    "usage: starhop                      play in a window\n"
    "       starhop --screenshot FILE.png [--scene NAME] [--view map|ship|asteroids|hunting]\n"
    "               [--size WxH] [--frames N]\n"
    "       starhop --demo [--seed N] [--shots DIR] [--window]\n"
    "       starhop --script FILE [--seed N] [--size WxH] [--window]\n"
    "       starhop --record FILE [--seed N]\n"
    "       starhop --monkey SECONDS [--seed N] [--size WxH]\n"
    "       any of them with --data-dir DIR: keep the game's files in DIR\n";

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<starhop::Options> options = starhop::ParseOptions(argc, argv, error);
    if (!options) {
        if (error == "help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "starhop: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    switch (options->mode) {
        case starhop::Options::Mode::Play: return starhop::RunPlay(*options);
        case starhop::Options::Mode::Screenshot: return starhop::RunScreenshot(*options);
        case starhop::Options::Mode::Demo: return starhop::RunDemo(*options);
        case starhop::Options::Mode::Script: return starhop::RunScript(*options);
        case starhop::Options::Mode::Record: return starhop::RunRecord(*options);
        case starhop::Options::Mode::Monkey: return starhop::RunMonkey(*options);
    }
    return 2;
}
