#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/starhop/Modes.h"
#include "app/starhop/WindowSettings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/sdl/GameWindow.h"
#include "scenes/builders/Scenes.h"

namespace starhop {

namespace {

constexpr int kDefaultFrames = 10;

int Fail(const std::string& message) {
    std::fprintf(stderr, "starhop: %s\n", message.c_str());
    return 2;
}

std::string SceneList() {
    std::string list;
    for (int k = 0; k < engine::SceneManager::sceneCountInBuildSettings(); ++k)
        list += (k ? ", '" : "'") + engine::SceneManager::NameAt(k) + "'";
    return list;
}

}  // namespace

// Steps the scene at a fixed frame time, so the same command gives the same
// picture, rendering every frame as play would, then writes the last one.
int RunScreenshot(const Options& options) {
    RegisterGameScenes();
    int scene = 0;
    if (!options.scene.empty()) {
        const auto index = engine::SceneManager::IndexOf(options.scene);
        if (!index) return Fail("there is no scene '" + options.scene + "'; the scenes are " + SceneList());
        scene = *index;
    } else if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        return Fail("there are no scenes to show");
    }

    std::string error;
    const std::unique_ptr<engine::GameWindow> window =
        engine::GameWindow::Open(GameWindowSettings(options, false), error);
    if (!window) return Fail("cannot render a screenshot: " + error);
    // A picture must not leave a saved voyage or preferences behind.
    const ScratchDataFolder scratch("screenshot");
    UseDataFolder(options);
    engine::Random::InitState(options.seed.value_or(1));
    engine::SceneManager::LoadScene(scene);

    // The load happens at the end of the first frame and the scene's objects
    // start in the second; a view is shown once they have.
    const int frames = std::max(options.frames > 0 ? options.frames : kDefaultFrames, options.view.empty() ? 2 : 3);
    engine::FrameLoop loop(*window);
    loop.fixedFrameSeconds = engine::FrameLoop::kFixedFrameSeconds;
    int frame = 0;
    bool noSuchView = false;
    loop.afterFrame = [&] {
        ++frame;
        if (frame == 2 && !options.view.empty() && !ShowView(options.view)) noSuchView = true;
        return frame < frames && !noSuchView;
    };
    loop.Run();
    if (noSuchView)
        return Fail("the scene '" + engine::SceneManager::GetActiveScene().name + "' has no view '" + options.view +
                    "'");
    if (!window->SaveScreenshot(options.file, error)) return Fail(error);
    std::printf("starhop: wrote %s (%dx%d, scene '%s')\n", options.file.c_str(), options.width, options.height,
                engine::SceneManager::GetActiveScene().name.c_str());
    return 0;
}

}  // namespace starhop
