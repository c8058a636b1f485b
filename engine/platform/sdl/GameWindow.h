#pragma once
// The desktop platform as the game's modes use it: an SDL window with an
// OpenGL 3.3 core context and the renderer, input from mouse, touch and keys
// into engine::Input, the sound device, and screenshots.
//
// A frame, as a mode drives it:
//     while (window->ProcessEvents()) {
//         engine::Engine::Step(window->FrameSeconds());
//         engine::Engine::RunGUI();
//         window->Present();
//     }
//
// A visible window follows its drawable size into engine::Screen every frame.
// A hidden window exists only for its GL context: engine::Screen keeps the
// size given in Settings, which is the size screenshots are taken at.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/sdl/PointerRouter.h"

struct SDL_Window;

namespace engine {

class Renderer;
class RenderTarget;
class SdlAudio;

class GameWindow {
public:
    struct KeyBinding {
        std::string key;     // an SDL key name: "F", "Space", "Escape", "AC Back"
        std::string button;  // the virtual button it holds
    };
    struct Settings {
        std::string title = "Starhop";
        int width = 1280, height = 720;
        bool visible = true;
        bool audio = true;
        // Escape and a phone's back key are "Cancel", as engines have it.
        std::vector<KeyBinding> keys{{"Escape", "Cancel"}, {"AC Back", "Cancel"}};
    };

    // Null, with a one-line reason in `error`, when there is no display to
    // show a visible window on, or no OpenGL 3.3 to render with.
    static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Takes the waiting events into engine::Input and engine::Application,
    // follows the window's size and keeps the sound playing. False once the
    // window was closed or the game asked to quit.
    bool ProcessEvents();
    // Real seconds since the last call (0 the first time), for Engine::Step.
    float FrameSeconds();
    // Renders the frame; a visible window shows it (paced to its display's
    // refresh, or to 60 a second where the driver does not wait). A hidden
    // window renders it offscreen and waits for it, so a run costs what a
    // shown one does; a mode that only wants pictures need not call it.
    void Present();
    // Renders the frame at engine::Screen's size into an offscreen picture
    // and writes it as a PNG, visible window or not. False, with the reason
    // in `error`, on failure.
    bool SaveScreenshot(const std::string& path, std::string& error);

    void ToggleFullscreen();
    bool hasFont() const;

    // Where a desktop game keeps its user data (SDL's preference folder).
    static std::string UserDataFolder();

private:
    GameWindow() = default;
    void HandleKey(int scancode, bool down, bool repeat, std::uint16_t modifiers);
    void FollowWindowSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> target_;  // offscreen frames and screenshots
    std::unique_ptr<SdlAudio> audio_;
    PointerRouter pointer_;
    bool visible_ = true;
    bool vsync_ = false;
    std::map<int, std::string> keyButtons_;            // scancode -> virtual button
    std::map<std::string, std::set<int>> heldKeys_;    // virtual button -> keys holding it
    std::uint64_t lastFrame_ = 0, lastPresent_ = 0, lastAudio_ = 0;
};

}  // namespace engine
