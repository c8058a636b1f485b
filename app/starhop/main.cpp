/*
 * Turns the command line into one run of the program: the arguments become an Options value, its
 * mode picks the function that does the work, and that function's result is the exit code.
 * Arguments that don't parse print the error and the usage text to standard error and give 2.
 */
#include <cstdio>
#include <string>

#include "app/starhop/Help.h"
#include "app/starhop/Modes.h"
#include "app/starhop/Options.h"
#include "engine/core/Log.h"
#include "scenes/builders/Scenes.h"
#include "scenes/content/Version.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<starhop::Options> options = starhop::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "starhop: %s\n%s", error.c_str(), starhop::UsageText().c_str());
        return 2;
    }
    // Set before the dispatch so that it already holds while the mode starts up.
    if (options->verbose) engine::Log::SetEchoLevel(engine::Log::Level::Info);
    switch (options->mode) {
        case starhop::Options::Mode::Play: return starhop::RunPlay(*options);
        case starhop::Options::Mode::Screenshot: return starhop::RunScreenshot(*options);
        case starhop::Options::Mode::Demo: return starhop::RunDemo(*options);
        case starhop::Options::Mode::Script: return starhop::RunScript(*options);
        case starhop::Options::Mode::Record: return starhop::RunRecord(*options);
        case starhop::Options::Mode::Monkey: return starhop::RunMonkey(*options);
        case starhop::Options::Mode::Version: std::printf("starhop %s\n", starhop::kVersion); return 0;
        case starhop::Options::Mode::Help:
            starhop::RegisterGameScenes();
            std::fputs(starhop::HelpText().c_str(), stdout);
            return 0;
    }
    // Reached only if mode holds none of the enumerators, since every case above returns.
    return 2;
}
