// What a frame of the game costs while the attract mode plays a whole voyage:
// the game logic alone (headless: engine step, GUI pass), and the same frames
// rendered offscreen at 1280 × 720. The pilot that plays is timed apart
// (pilot_median_ms), since a player's frame has no pilot; saves go to the
// writer thread, as in play. A voyage is one iteration; the counters are the
// median and 95th-percentile frame times.
// And the time from start to the first frame: of the main menu on a cold
// start (window, music, the menu planet), and of "Program" (its 28 planets).
//
//   SDL_VIDEODRIVER=offscreen build/bin/bench_demo
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/GameBench.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/files/AtomicFile.h"
#include "engine/loop/SceneManager.h"
#include "play/DemoPilot.h"
#ifdef STARHOP_BENCH_RENDER
#include "bench/support/HiddenWindow.h"
#endif

namespace {

using bench::Clock;
using bench::Milliseconds;

void Prepare() { bench::PrepareGame("starhop-bench-demo"); }

// Frame times of a voyage: the game's own, and apart from them the pilot's
// (its look at the screen and its presses), which a player's frame lacks.
struct FrameTimes {
    std::vector<double> game, pilot;
    void Append(const FrameTimes& more) {
        game.insert(game.end(), more.game.begin(), more.game.end());
        pilot.insert(pilot.end(), more.pilot.begin(), more.pilot.end());
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(benchmark::State& state, FrameTimes& times) {
    std::vector<double>& frames = times.game;
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["median_fps"] = 1000.0 / frames[frames.size() / 2];
    state.counters["pilot_median_ms"] = Median(times.pilot);
}

// One whole voyage on `platform`, the frame times in milliseconds.
FrameTimes Voyage(engine::Platform& platform) {
    Prepare();
    // Saves reach the disk on a writer thread, as when a player plays.
    engine::AtomicFile::UseWriter(true);
    engine::SceneManager::LoadScene(0);
    starhop::DemoPilot pilot;
    engine::FrameLoop loop(platform);
    loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
    double pilotMs = 0.0;
    auto timed = [&pilotMs](auto&& work) {
        const Clock::time_point start = Clock::now();
        work();
        pilotMs += Milliseconds(start, Clock::now());
    };
    loop.beforeStep = [&] { timed([&] { pilot.BeforeFrame(); }); };
    loop.afterFrame = [&] {
        timed([&] { pilot.AfterFrame(); });
        return true;
    };
    FrameTimes times;
    times.game.reserve(9000);
    times.pilot.reserve(9000);
    while (!pilot.finished() && times.game.size() < 60 * 60 * 10) {
        pilotMs = 0.0;
        const Clock::time_point start = Clock::now();
        loop.RunFrame();
        times.game.push_back(Milliseconds(start, Clock::now()) - pilotMs);
        times.pilot.push_back(pilotMs);
    }
    engine::AtomicFile::UseWriter(false);
    return times;
}

#ifdef STARHOP_BENCH_RENDER
using bench::HiddenWindow;

// Steps and renders frames until the scene's first frame has been drawn: the
// load happens at the end of the first step, the scene's objects start in the
// second, which is the first frame that shows them.
double FirstFrame(engine::GameWindow& window, const std::string& scene, Clock::time_point from) {
    engine::SceneManager::LoadScene(scene);
    engine::FrameLoop loop(window);
    loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
    for (int frame = 0; frame < 2; ++frame) loop.RunFrame();
    return Milliseconds(from, Clock::now());
}

// Registered first, so that nothing (the music, the planet looks) is cached yet.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Prepare();
        const std::unique_ptr<engine::GameWindow> window = HiddenWindow(state);
        if (!window) return;
        state.counters["menu_ms"] = FirstFrame(*window, "Main Menu", start);
        state.counters["program_ms"] = FirstFrame(*window, "Program", Clock::now());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DemoFrameRendered1280x720(benchmark::State& state) {
    const std::unique_ptr<engine::GameWindow> window = HiddenWindow(state);
    if (!window) return;
    FrameTimes times;
    for (auto _ : state) times.Append(Voyage(*window));
    Report(state, times);
}
BENCHMARK(BM_DemoFrameRendered1280x720)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

void BM_DemoFrameLogic(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        engine::HeadlessPlatform headless(1280, 720);
        times.Append(Voyage(headless));
    }
    Report(state, times);
}
BENCHMARK(BM_DemoFrameLogic)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
