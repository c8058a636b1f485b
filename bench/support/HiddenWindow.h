#pragma once
// A hidden desktop window for the benchmarks that render: its GL context
// draws offscreen, it plays no sound. Null when there is no GL here, the
// benchmark marked skipped with the reason.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/GameWindow.h"

namespace bench {

inline std::unique_ptr<engine::GameWindow> HiddenWindow(benchmark::State& state) {
    engine::GameWindow::Settings settings;
    settings.visible = false;
    settings.audio = false;
    std::string error;
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(settings, error);
    if (!window) state.SkipWithError(("no offscreen GL: " + error).c_str());
    return window;
}

}  // namespace bench
