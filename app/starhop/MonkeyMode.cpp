// starhop --monkey SECONDS: a soak run. A seeded random player (play/Monkey)
// plays headless for SECONDS of game time at the fixed frame time, and after
// every frame the game's rules are checked (play/MonkeyChecks). On a broken
// rule, or an exception, the run stops with status 1 and writes a play
// script that replays it to that frame; otherwise it prints a summary.
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/starhop/Modes.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/Harness.h"
#include "play/Monkey.h"
#include "play/MonkeyChecks.h"
#include "play/ScriptRecorder.h"
#include "play/ScriptRunner.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

namespace {

// The process's resident memory now and at its peak, in KiB, from /proc.
struct Memory {
    long now = 0, peak = 0;
};

Memory MemoryInUse() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) memory.now = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) memory.peak = std::atol(line.c_str() + 6);
    }
    return memory;
}

// Written beside its final name and renamed, in the temporary folder: the
// run never writes where a player's own files are.
std::string WriteReplay(const std::string& text, std::uint64_t seed) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path =
        fs::temp_directory_path(ec) / ("starhop-monkey-" + std::to_string(seed) + "-" + std::to_string(getpid()) + ".script");
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return "";
    }
    fs::rename(partial, path, ec);
    return ec ? "" : path.string();
}

}  // namespace

int RunMonkey(const Options& options) {
    const std::uint64_t seed = options.seed.value_or(1);
    const long frames = static_cast<long>(options.monkeySeconds) * 60;
    const auto began = std::chrono::steady_clock::now();

    // As a recorded run starts, so that the script it writes replays.
    engine::Harness harness(options.width, options.height, seed);
    UseDataFolder(options);
    RegisterGameScenes();
    engine::ScriptRecorder recorder(seed, options.width, options.height);
    engine::ScriptRunner::BuildFirstScene();
    Monkey monkey(seed);
    monkey.rotate = [&](int width, int height) {
        recorder.Resized(width, height);
        harness.Resize(width, height);
    };
    MonkeyChecks checks;

    Memory atStart;
    std::size_t logSeen = 0;
    for (long frame = 1; frame <= frames; ++frame) {
        monkey.BeforeFrame(checks.place());
        std::string fault;
        try {
            harness.Step();
            recorder.FrameStepped();
            for (const std::string& line : engine::Log::LinesSince(logSeen))
                if (fault.empty() && line.rfind("Exception", 0) == 0) fault = "the game logged: " + line;
            if (fault.empty())
                if (const std::optional<std::string> broken = checks.Check()) fault = *broken;
        } catch (const std::exception& error) {
            recorder.FrameStepped();
            fault = std::string("an exception left the frame: ") + error.what();
        }
        if (frame == 1) atStart = MemoryInUse();
        if (fault.empty() && frame == frames)
            if (const std::optional<std::string> broken = checks.CheckWholeState()) fault = *broken;
        if (fault.empty()) continue;

        const std::string header = "# starhop --monkey " + std::to_string(options.monkeySeconds) + " --seed " +
                                   std::to_string(seed) + ": at frame " + std::to_string(frame) + ", " + fault +
                                   "\n";
        const std::string replay = WriteReplay(header + recorder.Text(), seed);
        std::fprintf(stderr, "starhop: monkey, seed %llu, frame %ld (%s): %s\n", static_cast<unsigned long long>(seed),
                     frame, checks.place().c_str(), fault.c_str());
        if (replay.empty())
            std::fprintf(stderr, "starhop: cannot write the replay script to the temporary folder\n");
        else
            std::fprintf(stderr, "starhop: replay it with: starhop --script %s --size %dx%d\n", replay.c_str(),
                         options.width, options.height);
        return 1;
    }

    const Memory atEnd = MemoryInUse();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("monkey: seed %llu, %ld frames (%d s of game time) in %.1f s\n", static_cast<unsigned long long>(seed),
                frames, options.monkeySeconds, wall);
    std::printf("monkey: %zu places visited:", checks.placesVisited().size());
    for (const std::string& place : checks.placesVisited()) std::printf(" [%s]", place.c_str());
    std::printf("\nmonkey: %zu kinds of place:", checks.kindsVisited().size());
    for (const std::string& kind : checks.kindsVisited()) std::printf(" [%s]", kind.c_str());
    std::printf("\nmonkey: voyages started %d, won %d, lost %d\n", checks.voyagesStarted(), checks.voyagesWon(),
                checks.voyagesLost());
    std::printf("monkey: memory after the first frame %ld KiB (peak %ld KiB), at the end %ld KiB (peak %ld KiB)\n",
                atStart.now, atStart.peak, atEnd.now, atEnd.peak);
    return 0;
}

}  // namespace starhop
