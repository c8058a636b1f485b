// How long composing the voyage's music takes at start.
#include <benchmark/benchmark.h>

#include "scenes/music/MusicComposer.h"

namespace {

void BM_ComposeVoyageMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto clip = starhop::ComposeVoyageMusic();
        benchmark::DoNotOptimize(clip->samples.data());
        state.counters["seconds_of_music"] = clip->length();
    }
}

}  // namespace

BENCHMARK(BM_ComposeVoyageMusic)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
