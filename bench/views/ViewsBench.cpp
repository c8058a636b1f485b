// What a rendered frame costs in each view of "Program", at 1280 × 720 on a
// hidden window: the map as it opens, the ship flying its leg, the asteroid
// field with a game running and the hunting ground with a hunt running and
// beasts about; and every frame of a whole voyage as the demo plays it. Each
// frame is the whole loop (step, GUI, render, present). Counters: the
// median, 95th percentile and extremes of the frame times, in milliseconds.
// In software GL, as a phone without a fast GPU stands in for:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen build/bench-bin/bench_views
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/GameBench.h"
#include "bench/support/HiddenWindow.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/world/GameObject.h"
#include "play/DemoPilot.h"
#include "scenes/builders/Scenes.h"

namespace {

using bench::Clock;
using bench::HiddenWindow;
using bench::Milliseconds;

void Prepare() { bench::PrepareGame("starhop-bench-views"); }

void Click(const std::string& button) {
    if (engine::GameObject* object = engine::GameObject::Find(button))
        if (engine::Button* pressable = object->GetComponent<engine::Button>()) pressable->Click();
}

void Report(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["min_ms"] = frames.front();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["max_ms"] = frames.back();
}

// "Program" opened on `view`, `setUp` run, then `frames` frames timed after
// a second of settling (the planets built, the first beasts about).
void ViewFrames(benchmark::State& state, const std::string& view, const std::function<void()>& setUp) {
    const std::unique_ptr<engine::GameWindow> window = HiddenWindow(state);
    if (!window) return;
    std::vector<double> frames;
    for (auto _ : state) {
        Prepare();
        engine::SceneManager::LoadScene("Program");
        engine::FrameLoop loop(*window);
        loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
        for (int k = 0; k < 3; ++k) loop.RunFrame();
        if (!starhop::ShowView(view)) {
            state.SkipWithError(("no view " + view).c_str());
            return;
        }
        loop.RunFrame();
        setUp();
        for (int k = 0; k < 60; ++k) loop.RunFrame();
        for (int k = 0; k < 300; ++k) {
            const Clock::time_point start = Clock::now();
            loop.RunFrame();
            frames.push_back(Milliseconds(start, Clock::now()));
        }
    }
    Report(state, frames);
}

void BM_MapFrame(benchmark::State& state) {
    ViewFrames(state, "map", [] {});
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShipFrame(benchmark::State& state) {
    ViewFrames(state, "ship", [] { Click("Fly"); });
}
BENCHMARK(BM_ShipFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsteroidFieldFrame(benchmark::State& state) {
    ViewFrames(state, "asteroids", [] { Click("Asteroid Start Button"); });
}
BENCHMARK(BM_AsteroidFieldFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HuntingGroundFrame(benchmark::State& state) {
    ViewFrames(state, "hunting", [] { Click("Start Hunt"); });
}
BENCHMARK(BM_HuntingGroundFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every frame of a voyage the demo's pilot plays, the pilot's own work left out.
void BM_VoyageFrame(benchmark::State& state) {
    const std::unique_ptr<engine::GameWindow> window = HiddenWindow(state);
    if (!window) return;
    std::vector<double> frames;
    for (auto _ : state) {
        Prepare();
        engine::SceneManager::LoadScene(0);
        starhop::DemoPilot pilot;
        engine::FrameLoop loop(*window);
        loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
        double pilotMs = 0.0;
        loop.beforeStep = [&] {
            const Clock::time_point start = Clock::now();
            pilot.BeforeFrame();
            pilotMs += Milliseconds(start, Clock::now());
        };
        loop.afterFrame = [&] {
            const Clock::time_point start = Clock::now();
            pilot.AfterFrame();
            pilotMs += Milliseconds(start, Clock::now());
            return true;
        };
        while (!pilot.finished() && frames.size() < 60 * 60 * 10) {
            pilotMs = 0.0;
            const Clock::time_point start = Clock::now();
            loop.RunFrame();
            frames.push_back(Milliseconds(start, Clock::now()) - pilotMs);
        }
    }
    Report(state, frames);
}
BENCHMARK(BM_VoyageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
