#include "app/starhop-web/WebDemo.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Prefs.h"
#include "engine/loop/SceneManager.h"
#include "play/DemoPilot.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

namespace {

// As the desktop demo: a voyage takes a few minutes of game time; this is far beyond any.
constexpr long kMaxFrames = 60L * 60 * 30;

struct DemoRun {
    DemoPilot pilot;
    long frame = 0;
    bool reported = false;
    // Read as the demo goes: the log keeps only its recent lines.
    std::vector<std::string> exceptions;
    std::size_t logSeen = 0;
};

// The closing lines, as the desktop demo prints them.
void Report(const DemoRun& run) {
    bool failed = false;
    for (const std::string& line : run.exceptions) {
        std::fprintf(stderr, "starhop: the game logged: %s\n", line.c_str());
        failed = true;
    }
    const std::vector<std::string> missing = run.pilot.Missing();
    for (const std::string& what : missing) std::printf("demo: milestone not reached: %s\n", what.c_str());
    if (!run.pilot.finished()) std::printf("demo: the voyage did not end within %ld frames\n", kMaxFrames);
    if (!failed && missing.empty()) std::printf("demo: every milestone reached in %ld frames\n", run.frame);
    std::fflush(stdout);
}

}  // namespace

void StartWebDemo(engine::FrameLoop& loop, std::uint64_t seed) {
    // The demo's picks must not replace the crew a player saved: its
    // preferences stay in memory, outside the lasting folder.
    engine::Prefs::SetFolder("/tmp/starhop-demo");
    engine::Log::SetEcho(false);
    engine::Random::InitState(seed);
    RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    std::printf("demo: seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    static DemoRun run;
    run.pilot.onMilestone = [](const DemoPilot::Milestone& milestone) {
        std::printf("demo: %6.1fs %s\n", run.frame * engine::FrameLoop::kFixedFrameSeconds, milestone.line.c_str());
        std::fflush(stdout);
    };
    loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
    loop.beforeStep = [] { run.pilot.BeforeFrame(); };
    loop.afterFrame = [] {
        run.pilot.AfterFrame();
        for (const std::string& line : engine::Log::LinesSince(run.logSeen))
            if (line.rfind("Exception", 0) == 0) run.exceptions.push_back(line);
        ++run.frame;
        const bool more = run.frame < kMaxFrames && !run.pilot.finished();
        if (!more && !run.reported) {
            run.reported = true;
            Report(run);
        }
        return more;
    };
}

}  // namespace starhop
