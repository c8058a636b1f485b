#pragma once
// The desktop platform: an SDL window with an OpenGL 3.3 core context and
// the renderer, input from mouse, touch, keys and gamepads into
// engine::Input, the sound device, and screenshots. engine::FrameLoop drives
// it.
//
// Keys and gamepads hold virtual buttons (engine/input/KeyBindings,
// GamepadBindings): the arrows, Tab, Enter and a pad's D-pad, stick and face
// buttons work the menus (engine/ui/FocusNavigator). Gamepads come and go
// while the game runs, through SDL's game controller API.
//
// A visible window's drawable is the window's own size. A hidden window
// exists only for its GL context: its drawable keeps the size given in
// Settings, which is the size screenshots are taken at.
//
// A desktop tool with a UI toolkit of its own (the planet editor's panels)
// takes the events it wants before the game's handling sees them, and draws
// its overlay into every frame after the engine's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ButtonHolders.h"
#include "engine/input/GamepadBindings.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/MenuButtons.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Renderer;
class RenderTarget;
class SdlAudio;

class GameWindow : public Platform {
public:
    struct KeyBinding {
        std::string key;     // an SDL key name: "F", "Space", "Escape", "AC Back"
        std::string button;  // the virtual button it holds
        KeyBindings::When when = KeyBindings::When::Always;
    };
    struct Settings {
        std::string title = "Starhop";
        int width = 1280, height = 720;
        bool visible = true;
        bool resizable = true;  // whether the player may drag a visible window's size
        bool audio = true;
        // False: the drawable keeps Settings' size whatever the window's (a
        // script shown in a window plays at the size it was written for).
        bool followWindowSize = true;
        // False: losing focus is not passed on to the game, since a run that
        // must replay frame for frame cannot hear of it.
        bool reportFocus = true;
        // Escape and a phone's back key are "Cancel", as engines have it. The
        // arrows and Tab move the menu focus, Enter presses the focused
        // button, and so does Space while a focus is shown; a host that also
        // binds Space to a button of its own (fast-forward, say) gets that
        // wherever no menu has the focus.
        std::vector<KeyBinding> keys{
            {"Escape", MenuButtons::kCancel},  {"AC Back", MenuButtons::kCancel},
            {"Up", MenuButtons::kUp},          {"Down", MenuButtons::kDown},
            {"Left", MenuButtons::kLeft},      {"Right", MenuButtons::kRight},
            {"Tab", MenuButtons::kNext},       {"Tab", MenuButtons::kPrevious, KeyBindings::When::WithShift},
            {"Return", MenuButtons::kSubmit},  {"Keypad Enter", MenuButtons::kSubmit},
            {"Space", MenuButtons::kSubmit, KeyBindings::When::InMenu},
        };
        // Whether a shown window listens to gamepads.
        bool gamepads = true;
    };

    // Null, with a one-line reason in `error`, when there is no display to
    // show a visible window on, or no OpenGL 3.3 to render with.
    static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Platform. PollEvents also follows the window's size, so that pointer
    // positions match the frame they arrive in. A visible window presents
    // paced to its display's refresh, or to 60 a second where the driver
    // does not wait. A hidden one renders offscreen and waits for it, so a
    // run costs what a shown one does.
    bool PollEvents() override;
    Drawable drawable() const override;
    double FrameSeconds() override;
    void PlayAudio() override;
    void Present() override;
    // SDL's preference folder for this game.
    std::string StorageFolder() const override;
    bool CanQuit() const override { return true; }
    // Renders the frame at engine::Screen's size into an offscreen picture
    // and writes it as a PNG, visible window or not. False, with the reason
    // in `error`, on failure.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Sees every event first; one it takes (returns true for) goes no further.
    using EventHook = std::function<bool(const SDL_Event&)>;
    void SetEventHook(EventHook hook) { eventHook_ = std::move(hook); }
    // Drawn over the engine's frame wherever that is drawn: on screen,
    // offscreen and into screenshots.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

    void SetTitle(const std::string& title);
    void ToggleFullscreen();
    bool hasFont() const;
    // For a toolkit that talks to SDL and GL itself.
    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    GameWindow() = default;
    // Takes the drawable's size into engine::Screen before the first frame.
    void FollowWindowSize();
    void HandleKey(int scancode, bool down, bool repeat, std::uint16_t modifiers);
    void HandleGamepad(const SDL_Event& event);
    // Lets go of every held pointer, key and pad button: the window lost focus
    // and may never see them released.
    void ReleaseAll();
    void RenderFrame();
    void OpenDevicesOnceShown();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> target_;  // offscreen frames and screenshots
    std::unique_ptr<SdlAudio> audio_;
    PointerRouter pointer_;
    bool visible_ = true;
    bool followWindowSize_ = true;
    bool reportFocus_ = true;
    Drawable fixedDrawable_;
    bool vsync_ = false;
    std::string title_;
    EventHook eventHook_;
    std::function<void()> overlay_;
    ButtonHolders holders_;
    KeyBindings keys_{holders_};
    GamepadBindings pads_{holders_};
    bool wantsAudio_ = false, wantsGamepads_ = false;
    bool devicesOpen_ = false;
    bool gamepads_ = false;
    std::map<int, _SDL_GameController*> openPads_;  // by joystick instance id
    std::uint64_t lastFrame_ = 0, lastPresent_ = 0, lastAudio_ = 0;
};

}  // namespace engine
