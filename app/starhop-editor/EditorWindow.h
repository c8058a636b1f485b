#pragma once
// The editor's window: the game's desktop window, whose renderer draws the
// planet preview, with Dear ImGui's panels drawn over it. The UI's SDL
// backend takes every event but a request to close, which the panels answer.
//
// A frame:
//     window->ProcessEvents();
//     window->BeginFrame();   ... ImGui calls ...
//     window->EndFrame();     // the scene, then the panels, then shown
#include <memory>
#include <string>

#include "app/starhop-editor/TouchMouse.h"
#include "engine/platform/sdl/GameWindow.h"

namespace starhop {

class EditorWindow {
public:
    struct Settings {
        std::string title;
        int width = 1280, height = 800;
        bool visible = true;  // hidden: rendered offscreen, for screenshots
    };

    // Null, with a one-line reason in `error`, when there is no display for
    // a visible window or no OpenGL 3.3.
    static std::unique_ptr<EditorWindow> Open(const Settings& settings, std::string& error);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Hands the waiting events to the UI. True when the window was asked to close.
    bool ProcessEvents();
    void BeginFrame();
    void EndFrame();
    // Draws the last frame again into an offscreen picture and writes it as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error) { return window_->SaveScreenshot(path, error); }

    void SetTitle(const std::string& title) { window_->SetTitle(title); }

private:
    EditorWindow() = default;
    bool TakeEvent(const SDL_Event& event);

    std::unique_ptr<engine::GameWindow> window_;
    bool visible_ = true;
    bool imgui_ = false, sdlBackend_ = false, glBackend_ = false;
    TouchMouse touch_;
};

}  // namespace starhop
