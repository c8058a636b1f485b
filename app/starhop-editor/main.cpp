// starhop-editor: the planet editor. Opens a planet settings file (or starts
// a new planet), shows the planet live, turning under the pointer, and edits
// and saves its shape and colour.
//
//   starhop-editor [FILE.json] [--screenshot OUT.png] [--size WxH] [--unfold]
//   starhop-editor --version | --help
//
// A FILE that does not exist yet starts a new planet that saves there.
// Exit status: 0, 1 when there is no display (or a screenshot fails), 2 for
// a command line it cannot use.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/starhop-editor/EditorModel.h"
#include "app/starhop-editor/EditorOptions.h"
#include "app/starhop-editor/EditorPanels.h"
#include "app/starhop-editor/EditorWindow.h"
#include "app/starhop-editor/PreviewCamera.h"
#include "engine/loop/FrameLoop.h"
#include "scenes/content/Version.h"

namespace {

using namespace starhop;

// Frames drawn before a screenshot: the panels size themselves over the first few.
constexpr int kScreenshotFrames = 4;

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "starhop-editor: %s\n", message.c_str());
    return status;
}

struct Editor {
    EditorWindow& window;
    EditorModel& model;
    PreviewCamera& preview;
    EditorPanels& panels;

    // The panels of one frame; the loop then steps the engine and the
    // window presents the preview with the panels over it.
    void Panels() {
        if (window.TakeCloseRequest()) panels.RequestQuit();
        // The rebuild the last frame announced, now that it is on screen.
        model.RunPending();
        window.BeginFrame();
        panels.Draw();
        preview.Frame(model.extent(), panels.previewViewport());
        window.SetTitle(panels.windowTitle());
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = EditorOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "starhop-editor: %s\n%s", error.c_str(), EditorOptions::kUsage);
        return 2;
    }
    if (options->help) {
        std::printf("Starhop planet editor %s: shapes and colours a procedural planet, shown live.\n\n%s%s",
                    kVersion, EditorOptions::kUsage, EditorOptions::kHelp);
        return 0;
    }
    if (options->version) {
        std::printf("starhop-editor %s\n", kVersion);
        return 0;
    }

    EditorWindow::Settings settings;
    settings.title = "Starhop planet editor";
    settings.width = options->width;
    settings.height = options->height;
    settings.visible = options->screenshot.empty();
    const std::unique_ptr<EditorWindow> window = EditorWindow::Open(settings, error);
    if (!window) return Fail(error, 1);

    EditorModel model;
    PreviewCamera preview(model.planet().transform());
    bool opened = true;
    if (!options->file.empty()) {
        std::error_code ec;
        if (!std::filesystem::exists(options->file, ec)) {
            model.New(options->file);
        } else if (!model.Open(options->file)) {
            // The editor starts all the same, with a new planet and the reason on screen.
            opened = false;
            std::fprintf(stderr, "starhop-editor: %s\n", model.error().c_str());
        }
    }
    if (options->unfold) model.planet().shapeSettingsFoldout = model.planet().colourSettingsFoldout = true;
    EditorPanels panels(model, preview);
    Editor editor{*window, model, preview, panels};

    const bool screenshot = !options->screenshot.empty();
    engine::FrameLoop loop(*window);
    loop.beforeStep = [&] { editor.Panels(); };
    int frames = 0;
    loop.afterFrame = [&] { return screenshot ? ++frames < kScreenshotFrames : !panels.quitting(); };
    loop.Run();
    if (!screenshot) return 0;
    if (!window->SaveScreenshot(options->screenshot, error)) return Fail(error, 1);
    std::printf("starhop-editor: wrote %s (%dx%d)\n", options->screenshot.c_str(), options->width, options->height);
    return opened ? 0 : 1;
}
