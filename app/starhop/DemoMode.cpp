// starhop --demo: the attract mode. A scripted player plays a whole voyage
// through the real scenes and the real input path, printing a line at every
// milestone (and, with --shots, saving a picture of it).
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/starhop/Modes.h"
#include "app/starhop/WindowSettings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/sdl/GameWindow.h"
#include "play/DemoPilot.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

namespace {

namespace fs = std::filesystem;

// A voyage takes a few minutes of game time; this is far beyond any.
constexpr long kMaxFrames = 60L * 60 * 30;

std::string ShotName(int index, const std::string& what) {
    std::string name = std::to_string(100 + index).substr(1) + "-";
    for (char c : what) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
    return name + ".png";
}

}  // namespace

int RunDemo(const Options& options) {
    // The demo's picks and voyage must not replace the player's.
    const ScratchDataFolder scratch("demo");
    UseDataFolder(options);
    engine::Log::SetEcho(false);

    // A window to watch, or a hidden one when only the pictures are wanted;
    // none at all otherwise.
    std::unique_ptr<engine::GameWindow> window;
    if (options.window || !options.shotsFolder.empty()) {
        std::string error;
        window = engine::GameWindow::Open(GameWindowSettings(options, options.window), error);
        if (!window) {
            std::fprintf(stderr, "starhop: the demo cannot open a window: %s\n", error.c_str());
            return 1;
        }
    }
    if (!options.shotsFolder.empty()) {
        std::error_code ec;
        fs::create_directories(options.shotsFolder, ec);
        if (ec) {
            std::fprintf(stderr, "starhop: cannot create %s: %s\n", options.shotsFolder.c_str(), ec.message().c_str());
            return 1;
        }
    }

    const std::uint64_t seed = options.seed.value_or(1);
    engine::Random::InitState(seed);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    std::printf("demo: seed %llu\n", static_cast<unsigned long long>(seed));

    // Watched, the demo runs in its window; otherwise headless, a hidden
    // window (when pictures are wanted) only drawing each milestone.
    engine::HeadlessPlatform headless(options.width, options.height);
    engine::FrameLoop loop(options.window ? static_cast<engine::Platform&>(*window) : headless);
    loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;

    DemoPilot pilot;
    int shots = 0;
    bool shotFailed = false;
    long frame = 0;
    pilot.onMilestone = [&](const DemoPilot::Milestone& milestone) {
        std::printf("demo: %6.1fs %s\n", frame * engine::FrameLoop::kFixedFrameSeconds, milestone.line.c_str());
        std::fflush(stdout);
        if (options.shotsFolder.empty()) return;
        std::string error;
        const std::string path = (fs::path(options.shotsFolder) / ShotName(++shots, milestone.what)).string();
        if (!window->SaveScreenshot(path, error)) {
            std::fprintf(stderr, "starhop: %s\n", error.c_str());
            shotFailed = true;
        }
    };
    loop.beforeStep = [&] { pilot.BeforeFrame(); };
    // Read as the demo goes: the log keeps only its recent lines.
    std::vector<std::string> exceptions;
    std::size_t logSeen = 0;
    loop.afterFrame = [&] {
        pilot.AfterFrame();
        for (const std::string& line : engine::Log::LinesSince(logSeen))
            if (line.rfind("Exception", 0) == 0) exceptions.push_back(line);
        ++frame;
        return frame < kMaxFrames && !pilot.finished();
    };
    loop.Run();
    if (frame < kMaxFrames && !pilot.finished()) {
        std::fprintf(stderr, "starhop: the demo's window was closed\n");
        return 1;
    }

    int status = shotFailed ? 1 : 0;
    for (const std::string& line : exceptions) {
        std::fprintf(stderr, "starhop: the game logged: %s\n", line.c_str());
        status = 1;
    }
    const std::vector<std::string> missing = pilot.Missing();
    for (const std::string& what : missing) std::printf("demo: milestone not reached: %s\n", what.c_str());
    if (!pilot.finished()) std::printf("demo: the voyage did not end within %ld frames\n", kMaxFrames);
    if (!missing.empty()) status = 1;
    if (status == 0) std::printf("demo: every milestone reached in %ld frames\n", frame);
    return status;
}

}  // namespace starhop
