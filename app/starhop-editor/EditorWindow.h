#pragma once
// The editor's window: the game's desktop window, whose renderer draws the
// planet preview, with Dear ImGui's panels drawn over it. The UI's SDL
// backend takes every event but a request to close, which the panels answer.
// It is the platform the editor's frame loop runs on; a frame:
//     PollEvents();      // the UI's events; a close request is kept for the panels
//     BeginFrame();      ... ImGui calls ...
//     Present();         // the scene, then the panels, then shown
#include <memory>
#include <string>

#include "app/starhop-editor/TouchMouse.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/GameWindow.h"

namespace starhop {

class EditorWindow : public engine::Platform {
public:
    struct Settings {
        std::string title;
        int width = 1280, height = 800;
        bool visible = true;  // hidden: rendered offscreen, for screenshots
    };

    // Null, with a one-line reason in `error`, when there is no display for
    // a visible window or no OpenGL 3.3.
    static std::unique_ptr<EditorWindow> Open(const Settings& settings, std::string& error);
    ~EditorWindow() override;
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Platform. The window stays open when asked to close: the panels ask
    // about unsaved work first (TakeCloseRequest).
    bool PollEvents() override;
    engine::Drawable drawable() const override { return window_->drawable(); }
    double FrameSeconds() override { return window_->FrameSeconds(); }
    void PlayAudio() override {}
    void Present() override;
    std::string StorageFolder() const override { return window_->StorageFolder(); }
    bool CanQuit() const override { return true; }

    // Whether the window was asked to close since the last call.
    bool TakeCloseRequest();
    // Starts the panels' frame, for the size the window has now.
    void BeginFrame();
    // Draws the last frame again into an offscreen picture and writes it as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error) { return window_->SaveScreenshot(path, error); }

    void SetTitle(const std::string& title) { window_->SetTitle(title); }

private:
    EditorWindow() = default;
    bool TakeEvent(const SDL_Event& event);

    std::unique_ptr<engine::GameWindow> window_;
    bool visible_ = true;
    bool closeRequested_ = false;
    bool imgui_ = false, sdlBackend_ = false, glBackend_ = false;
    TouchMouse touch_;
};

}  // namespace starhop
