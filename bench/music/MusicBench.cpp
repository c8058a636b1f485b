// How long composing the voyage's music takes, and how much of it the frames
// wait for: at once on the calling thread, and composed on a worker while the
// caller polls it once a millisecond (main_thread_ms: the time the caller
// spent in the calls, the rest of each iteration it was free).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "scenes/music/MusicComposer.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ComposeVoyageMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto clip = starhop::ComposeVoyageMusic();
        benchmark::DoNotOptimize(clip->samples.data());
        state.counters["seconds_of_music"] = clip->length();
    }
}

void BM_ComposeVoyageMusicInTheBackground(benchmark::State& state) {
    Clock::duration caller{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto pending = starhop::ComposeVoyageMusicInTheBackground();
        caller += Clock::now() - start;
        for (;;) {
            start = Clock::now();
            const auto clip = pending->Poll();
            caller += Clock::now() - start;
            if (clip) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["main_thread_ms"] =
        std::chrono::duration<double, std::milli>(caller).count() / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_ComposeVoyageMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComposeVoyageMusicInTheBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
