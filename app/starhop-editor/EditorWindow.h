#pragma once
// The editor's window: SDL with an OpenGL 3.3 core context, the engine's
// renderer for the planet preview and Dear ImGui for the panels drawn over
// it. The UI's SDL backend needs every SDL event, so the editor keeps its own
// window rather than the game's.
//
// A frame:
//     window->ProcessEvents();
//     window->BeginFrame();   ... ImGui calls ...
//     window->EndFrame();     // the scene, then the panels, then shown
#include <cstdint>
#include <memory>
#include <string>

#include "app/starhop-editor/TouchMouse.h"

struct SDL_Window;

namespace engine {
class Renderer;
class RenderTarget;
}  // namespace engine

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
    bool SaveScreenshot(const std::string& path, std::string& error);

    void SetTitle(const std::string& title);
    // The font the panels use was found (otherwise ImGui's small built-in one).
    bool hasFont() const { return hasFont_; }

private:
    EditorWindow() = default;
    void RenderScene(int width, int height) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool visible_ = true;
    bool vsync_ = false;
    std::uint64_t lastPresent_ = 0;
    bool imgui_ = false, sdlBackend_ = false, glBackend_ = false;
    bool hasFont_ = false;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderTarget> target_;
    TouchMouse touch_;
    std::string title_;
};

}  // namespace starhop
