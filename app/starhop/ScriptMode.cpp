#include <cstdio>
#include <iostream>

#include "app/starhop/Modes.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "scenes/Scenes.h"

namespace starhop {

int RunScript(const Options& options) {
    // A fresh preference store for every run: a script never reads or
    // changes the player's own, and starts from the same place each time.
    engine::Harness harness(options.width, options.height, options.seed.value_or(1));
    RegisterGameScenes();
    engine::ScriptRunner runner(harness, std::cout, std::cerr);
    return runner.RunFile(options.file);
}

int RunRecord(const Options&) {
    std::fprintf(stderr, "starhop: recording is not built yet\n");
    return 2;
}

}  // namespace starhop
