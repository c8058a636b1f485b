/*
 * Runs the game for a player in a visible window and returns the process exit code: 0 after play,
 * 1 when no window opens, 2 for an unknown scene name. Set-up comes first: window, storage
 * folders, save writer, random seed, scenes. The frame loop then keeps control until play ends.
 */
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/starhop/Modes.h"
#include "app/starhop/WindowSettings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/files/AtomicFile.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/sdl/GameWindow.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

int RunPlay(const Options& options) {
    std::string error;
    const std::unique_ptr<engine::GameWindow> window =
        engine::GameWindow::Open(GameWindowSettings(options, true), error);
    // Failing here returns before the folders, the writer or the random state are touched.
    if (!window) {
        std::fprintf(stderr,
                     "starhop: cannot open a window to play in: %s. Play on a desktop, or run without a window: "
                     "--demo, --script FILE or --screenshot FILE.png (starhop --help)\n",
                     error.c_str());
        return 1;
    }
    UsePlayerFolders(options);
    // Saves are written on a thread of their own, off the frame.
    engine::AtomicFile::UseWriter(true);
    // Without --seed the steady clock's tick count is the seed, so runs normally differ; --seed 7
    // passes 7 itself.
    engine::Random::InitState(options.seed ? *options.seed
                                           : static_cast<std::uint64_t>(
                                                 std::chrono::steady_clock::now().time_since_epoch().count()));
    RegisterGameScenes();
    if (!options.scene.empty()) {
        // The name is looked up after registration, and a miss ends the run before any frame.
        if (!engine::SceneManager::IndexOf(options.scene)) {
            std::fprintf(stderr, "starhop: there is no scene '%s'\n", options.scene.c_str());
            return 2;
        }
        engine::SceneManager::LoadScene(options.scene);
    } else {
        engine::SceneManager::LoadScene(0);
    }
    engine::FrameLoop(*window).Run();
    // Whatever was saved as the game quit is on the disk before it ends.
    engine::AtomicFile::UseWriter(false);
    return 0;
}

}  // namespace starhop
