// The game in a browser page. The page passes what its address asks for as
// arguments: "--demo [--seed N]" for the autoplay demo, nothing for play.
// Play starts once the saved files are loaded from IndexedDB; from then on
// the browser's animation frames run the one frame loop.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/starhop-web/WebDemo.h"
#include "engine/core/Random.h"
#include "engine/files/Prefs.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/web/PageMessages.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebStorage.h"
#include "game/planets/PlanetBuilds.h"
#include "scenes/builders/Scenes.h"

// engine/platform/web/web_page.js
extern "C" void starhop_web_page_frame_shown(const char* scene);

namespace {

struct WebOptions {
    bool demo = false;
    std::uint64_t seed = 1;
};

// The page builds the arguments from its address; anything else is ignored
// with a line, never trusted.
WebOptions ParseArguments(int argc, char** argv) {
    WebOptions options;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--seed" && k + 1 < argc) {
            const std::string value = argv[++k];
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || value.front() == '-')
                engine::PageMessages::Notice("The demo's seed must be a whole number, not '" + value + "'; using 1");
            else
                options.seed = seed;
        }
    }
    return options;
}

// Live from main until the tab closes: the browser calls the frames.
std::unique_ptr<engine::WebPlatform> platform;
std::unique_ptr<engine::FrameLoop> loop;

void StartPlay() {
    // A frame that builds a map of planets at once would freeze the page.
    starhop::PlanetBuilds::spreadOverFrames = true;
    engine::Prefs::SetFolder(platform->StorageFolder() + "/starhop");
    engine::Prefs::SetOnSaved(&engine::WebStorage::Flush);
    engine::Random::InitState(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    starhop::RegisterGameScenes();
    engine::SceneManager::LoadScene(0);
    loop->Run();
}

}  // namespace

int main(int argc, char** argv) {
    const WebOptions options = ParseArguments(argc, argv);
    engine::WebPlatform::Settings settings;
    if (options.demo) {
        // The desktop demo's size and pace: fixed frames, as many as fit.
        settings.fixedWidth = 1280;
        settings.fixedHeight = 720;
        settings.burstMilliseconds = 12.0;
        settings.reportFocus = false;
    }
    std::string error;
    platform = engine::WebPlatform::Open(settings, error);
    if (!platform) {
        engine::PageMessages::Fault("Starhop cannot start: " + error + ".");
        return 1;
    }
    platform->SetOnFrameShown(
        [] { starhop_web_page_frame_shown(engine::SceneManager::GetActiveScene().name.c_str()); });
    loop = std::make_unique<engine::FrameLoop>(*platform);
    if (options.demo) {
        starhop::StartWebDemo(*loop, options.seed);
        loop->Run();
    } else {
        engine::WebStorage::Load(&StartPlay);
    }
    return 0;
}
