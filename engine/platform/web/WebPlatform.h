#pragma once
// The browser platform: a canvas filling the page at the device's pixel
// ratio, drawn with WebGL2 through the renderer; touch (the first finger is
// the pointer) and mouse through the shared PointerRouter; keys and
// gamepads (the browser's standard mapping, polled each frame) through the
// shared KeyBindings and GamepadBindings, Escape as "Cancel" and the arrows,
// Tab and Enter on the menus; the page being hidden or losing focus as the
// game losing focus;
// sound through the browser (WebAudio). The browser owns the loop: RunFrames
// asks for animation frames and returns at once, so whoever runs the frames
// keeps the platform and the loop alive past it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ButtonHolders.h"
#include "engine/input/GamepadBindings.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/MenuButtons.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Platform.h"

namespace engine {

class Renderer;
class WebAudio;

class WebPlatform : public Platform {
public:
    struct KeyBinding {
        std::string code;    // the key's place as the browser names it: "Escape", "ArrowUp", "KeyF", "Space"
        std::string button;  // the virtual button it holds
        KeyBindings::When when = KeyBindings::When::Always;
    };
    struct Settings {
        std::string canvas = "#canvas";  // the canvas element, as a CSS selector
        // 0: one game frame an animation frame, as play wants. More: as many
        // frames as fit in this many milliseconds, only the last one drawn:
        // a run of fixed frames faster than real time (the demo).
        double burstMilliseconds = 0.0;
        // Non-zero: the drawable keeps this size and the page scales the
        // canvas to fit (a run that must play at the size it was made for).
        int fixedWidth = 0, fixedHeight = 0;
        bool audio = true;
        // False: the page being hidden is not passed on to the game, since a
        // run that must replay frame for frame cannot hear of it.
        bool reportFocus = true;
        // As on the desktop: Escape is "Cancel", the arrows and Tab move the
        // menu focus, Enter presses the focused button and so does Space
        // while a focus is shown. Every key not bound stays the browser's.
        std::vector<KeyBinding> keys{
            {"Escape", MenuButtons::kCancel},     {"ArrowUp", MenuButtons::kUp},
            {"ArrowDown", MenuButtons::kDown},    {"ArrowLeft", MenuButtons::kLeft},
            {"ArrowRight", MenuButtons::kRight},  {"Tab", MenuButtons::kNext},
            {"Tab", MenuButtons::kPrevious, KeyBindings::When::WithShift},
            {"Enter", MenuButtons::kSubmit},      {"NumpadEnter", MenuButtons::kSubmit},
            {"Space", MenuButtons::kSubmit, KeyBindings::When::InMenu},
        };
    };

    // Null, with a one-line reason in `error`, when the page has no such
    // canvas or the browser offers no WebGL2.
    static std::unique_ptr<WebPlatform> Open(const Settings& settings, std::string& error);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool PollEvents() override;
    Drawable drawable() const override { return drawable_; }
    double FrameSeconds() override;
    void PlayAudio() override;
    // Notes that a frame is ready; it is drawn once the animation frame's
    // game frames are done.
    void Present() override { framePending_ = true; }
    // IndexedDB's folder (see WebStorage): what is written there survives the tab.
    std::string StorageFolder() const override { return kStorageFolder; }
    // A tab is left by closing it.
    bool CanQuit() const override { return false; }
    void RunFrames(const std::function<bool()>& frame) override;

    // Told after each frame drawn: where the page notes its first frames.
    void SetOnFrameShown(std::function<void()> shown) { onFrameShown_ = std::move(shown); }

    static constexpr const char* kStorageFolder = "/persist";

private:
    WebPlatform() = default;
    void FollowCanvasSize();
    void RegisterEvents();
    // The number KeyBindings knows a key code by; -1 for a key not bound.
    int KeyNumber(const std::string& code) const;
    // The browser reports pads by their state, not by events: what changed
    // since the last frame goes to the bindings.
    void PollGamepads();
    // One animation frame: the game frames, then the drawing.
    bool Tick();

    Settings settings_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<WebAudio> audio_;
    PointerRouter pointer_;
    ButtonHolders holders_;
    KeyBindings keys_{holders_};
    GamepadBindings pads_{holders_};
    std::vector<std::string> keyCodes_;  // a bound key's number is its place here
    struct PadState {
        bool connected = false;
        std::array<bool, 16> buttons{};  // the standard mapping's buttons
    };
    std::vector<PadState> padStates_;
    Drawable drawable_;
    Vector2 cssSize_{0.0f};  // the canvas's size in CSS pixels, as events report positions
    int context_ = 0;
    bool framePending_ = false;
    bool running_ = false;
    double lastFrame_ = 0.0, lastAudio_ = 0.0;
    std::function<bool()> frame_;
    std::function<void()> onFrameShown_;

    // Event handlers, reached through the browser's callbacks.
    friend struct WebEvents;
};

}  // namespace engine
