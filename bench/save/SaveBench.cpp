// What a save costs, on the headless engine, with "Program" as a voyage
// begins: every field a voyage saves is there from the start (every store,
// both shipmates, the map), so a save's size and cost hardly grow with it.
//
// SaveGather: every saved field gathered from the world into JSON, nothing
// more. SaveSerialize: the voyage gathered into JSON and turned into text, which
// is all of a save but the disk. SaveWrite: one whole save as the autosave
// makes it: that, then the atomic write (a temporary file, flushed, renamed,
// the folder flushed); the file's size is its "bytes" counter. SaveHandOff:
// the same save as the desktop's play makes it, the write handed to the
// writer thread: what the frame pays. SaveRead: the
// file read, parsed and checked against the scene, as Continue does before
// it rebuilds. Continue: the menu's Continue to the voyage back and paused,
// "Program" rebuilt from its seed, its values put back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "engine/files/AtomicFile.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"
#include "engine/world/GameObject.h"
#include "game/save/VoyageAutosave.h"
#include "game/save/VoyageFile.h"
#include "game/save/VoyageView.h"
#include "scenes/builders/Scenes.h"

namespace {

using namespace starhop;

// "Program" as a voyage begins, saved once.
struct Voyage {
    engine::Harness harness{1280, 720, 3};
    VoyageAutosave* autosave = nullptr;

    Voyage() {
        RegisterGameScenes();
        harness.LoadScene("Program");
        harness.Step(3);
        autosave = &engine::GameObject::Find("Voyage Save")->RequireComponent<VoyageAutosave>();
        autosave->SaveNow();
    }
};

void SaveGather(benchmark::State& state) {
    Voyage voyage;
    for (auto _ : state) {
        engine::SavedValue fields = engine::SavedFields::SaveAll();
        benchmark::DoNotOptimize(fields);
    }
}

void SaveSerialize(benchmark::State& state) {
    Voyage voyage;
    const VoyageView& view = engine::GameObject::Find("Voyage Save")->RequireComponent<VoyageView>();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const engine::SavedValue save = {{"view", view.Save()}, {"fields", engine::SavedFields::SaveAll()}};
        const std::string text = save.dump(1);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void SaveWrite(benchmark::State& state) {
    Voyage voyage;
    for (auto _ : state) voyage.autosave->SaveNow();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(VoyageFile::Path()));
}

void SaveHandOff(benchmark::State& state) {
    Voyage voyage;
    engine::AtomicFile::UseWriter(true);
    for (auto _ : state) voyage.autosave->SaveNow();
    engine::AtomicFile::UseWriter(false);
}

void SaveRead(benchmark::State& state) {
    Voyage voyage;
    for (auto _ : state) {
        std::optional<engine::SavedValue> save = VoyageFile::Read();
        if (!save) throw std::runtime_error("the save was refused: " + VoyageFile::refusal);
        const std::string problem = engine::SavedFields::CheckAll(save->at("fields"), save->at("version").get<int>());
        if (!problem.empty()) throw std::runtime_error(problem);
        benchmark::DoNotOptimize(save);
    }
}

void Continue(benchmark::State& state) {
    Voyage voyage;
    for (auto _ : state) {
        std::optional<engine::SavedValue> save = VoyageFile::Read();
        if (!save) throw std::runtime_error("the save was refused: " + VoyageFile::refusal);
        VoyageFile::BeginResume(std::move(*save));
        engine::SceneManager::LoadScene("Program");
        // The load at the end of one frame, the resume in the next two.
        voyage.harness.Step(3);
        if (VoyageFile::resuming) throw std::runtime_error("the voyage was not put back");
    }
}

}  // namespace

BENCHMARK(SaveGather)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveSerialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveHandOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(Continue)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
