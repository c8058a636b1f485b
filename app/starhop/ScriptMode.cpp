#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/starhop/Modes.h"
#include "app/starhop/WindowSettings.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/platform/headless/Harness.h"
#include "play/ScriptRecorder.h"
#include "play/ScriptRunner.h"
#include "play/StateSnapshot.h"
#include "scenes/builders/Scenes.h"

// Scripted and recorded play. Both step the game through engine::Harness at
// its fixed frame time, so that a recording replays headless frame for frame;
// a window, when there is one, is the platform the harness's frames run on.
// Every run starts from a fresh preference store in a temporary folder: a
// script never reads or changes the player's own, and always starts alike.

namespace starhop {

namespace {

constexpr int kCannotRun = engine::ScriptRunner::kMalformed;

int Fail(const std::string& message) {
    std::fprintf(stderr, "starhop: %s\n", message.c_str());
    return kCannotRun;
}

// A window that shows a scripted run. The run must not hear of it: losing
// focus (which pauses the voyage) is not input a script can replay, and
// pointer or key input from the window would make the run differ from the
// script's headless one, so it is reported once. The cursor merely passing
// over the window is not: with nothing pressed, only a press would make its
// position count, and a press brings its own.
class WatchedWindow : public engine::Platform {
public:
    explicit WatchedWindow(engine::GameWindow& window) : window_(window) {
        engine::Input::SetObserver([this](const engine::Input::QueuedEvent& event) {
            const bool hover = event.kind == engine::Input::QueuedEvent::Kind::Pointer &&
                               event.action == engine::Input::PointerAction::Move &&
                               !engine::Input::GetMouseButton(0);
            if (!polling_ || warned_ || hover) return;
            warned_ = true;
            std::fprintf(stderr,
                         "starhop: the window took pointer or key input; from here the run may differ from "
                         "the script's headless run\n");
        });
    }
    ~WatchedWindow() override { engine::Input::SetObserver(nullptr); }

    bool PollEvents() override {
        polling_ = true;
        const bool open = window_.PollEvents();
        polling_ = false;
        return open;
    }
    engine::Drawable drawable() const override { return window_.drawable(); }
    double FrameSeconds() override { return window_.FrameSeconds(); }
    void PlayAudio() override { window_.PlayAudio(); }
    void Present() override { window_.Present(); }
    std::string StorageFolder() const override { return window_.StorageFolder(); }
    bool CanQuit() const override { return window_.CanQuit(); }

private:
    engine::GameWindow& window_;
    bool polling_ = false, warned_ = false;
};

// What a scripted or recorded run's window must do: keep the game focused,
// and for a script, keep the size the script was written for.
engine::GameWindow::Settings RunWindowSettings(const Options& options, bool followWindowSize) {
    engine::GameWindow::Settings settings = GameWindowSettings(options, true);
    settings.reportFocus = false;
    settings.followWindowSize = followWindowSize;
    return settings;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int RunScript(const Options& options) {
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<WatchedWindow> watched;
    if (options.window) {
        std::string error;
        window = engine::GameWindow::Open(RunWindowSettings(options, false), error);
        if (!window)
            return Fail("cannot open a window to show the script: " + error + " (without --window it runs headless)");
        watched = std::make_unique<WatchedWindow>(*window);
    }
    engine::Harness harness(options.width, options.height, options.seed.value_or(1), watched.get());
    UseDataFolder(options);
    // Saves go through the writer thread as in play, so that a script (and
    // a kill while one runs) meets the files as a player's game leaves them.
    engine::AtomicFile::UseWriter(true);
    RegisterGameScenes();
    engine::ScriptRunner runner(harness, std::cout, std::cerr);
    const int status = runner.RunFile(options.file);
    engine::AtomicFile::UseWriter(false);
    return status;
}

// Plays in a window, one game frame of exactly Harness::kFrameTime for every
// frame the display shows, never by the wall clock, and writes the player's
// input as a script that replays headless to the same state. The final state
// goes to standard output, the same line the script's closing `dump` prints.
int RunRecord(const Options& options) {
    // Written beside the target and renamed at the end: an unwritable place
    // is found before the player plays, and a run cut short leaves no half file.
    const std::string partial = options.file + ".part";
    if (!std::ofstream(partial, std::ios::trunc)) return Fail("cannot write the recording to " + options.file);
    std::error_code ec;
    std::string error;
    const std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(RunWindowSettings(options, true), error);
    if (!window) {
        std::filesystem::remove(partial, ec);
        return Fail("cannot open a window to record in: " + error +
                    ". Record on a desktop; a recording replays anywhere with --script FILE");
    }

    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    // The game plays at the window's drawable size, which a high-density
    // display makes larger than --size; the script names the size it needs.
    const int width = window->drawable().width, height = window->drawable().height;
    engine::Harness harness(width, height, seed, window.get());
    UseDataFolder(options);
    engine::Log::SetEcho(true);
    RegisterGameScenes();
    engine::ScriptRecorder recorder(seed, width, height);
    engine::ScriptRunner::BuildFirstScene();

    bool resized = false;
    harness.SetFrameHook([&] {
        recorder.FrameStepped();
        resized = resized || engine::Screen::width != width || engine::Screen::height != height;
        return true;
    });
    while (!harness.halted()) harness.Step();

    std::string script = recorder.Text();
    if (resized) {
        script = "# The window changed size while this was recorded; the replay may not reach the same state.\n" +
                 script;
        std::fprintf(stderr, "starhop: the window changed size during the recording; the replay may differ\n");
    }
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << script;
        out.flush();
        if (!out) return Fail("cannot write the recording to " + partial);
    }
    std::filesystem::rename(partial, options.file, ec);
    if (ec) return Fail("cannot move the recording from " + partial + " to " + options.file + ": " + ec.message());
    std::cout << engine::StateSnapshot::Capture().ToJson() << std::endl;
    std::fprintf(stderr, "starhop: recorded %s (replay: starhop --script %s --size %dx%d)\n", options.file.c_str(),
                 options.file.c_str(), width, height);
    return 0;
}

}  // namespace starhop
