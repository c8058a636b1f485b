/*
 * Hosts the engine in an SDL window with an OpenGL 3.3 context, or in a hidden window that renders
 * to an offscreen target. Open builds everything the first frame needs; sound and gamepads are
 * opened later, from PollEvents, once the first-frame gate is open. PollEvents sorts SDL's events
 * into pointer, key, gamepad and focus changes, and Present draws at the size held in Screen. The
 * audio, frame and pacing clocks each keep their own last reading, so calling one does not disturb
 * the others.
 */
#include "engine/platform/sdl/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/core/FirstFrameGate.h"
#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/render/RenderTarget.h"
#include "engine/files/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

namespace {

// Where the driver cannot wait for the display, frames are paced to this.
constexpr double kPacedFrameSeconds = 1.0 / 60.0;

// The counters are unsigned, so `from` must be the earlier reading; the other way round the
// difference would wrap to a huge number.
double Seconds(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Face buttons are named by position, so A, the lowest, becomes South. A button outside this table
// gives nothing, and HandleGamepad then ignores the event.
std::optional<GamepadBindings::PadButton> PadButtonOf(Uint8 button) {
    using Pad = GamepadBindings::PadButton;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Pad::South;
        case SDL_CONTROLLER_BUTTON_B: return Pad::East;
        case SDL_CONTROLLER_BUTTON_X: return Pad::West;
        case SDL_CONTROLLER_BUTTON_Y: return Pad::North;
        case SDL_CONTROLLER_BUTTON_BACK: return Pad::Back;
        case SDL_CONTROLLER_BUTTON_START: return Pad::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Pad::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Pad::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Pad::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Pad::DpadRight;
        default: return std::nullopt;
    }
}

}  // namespace

// Returns null with the reason in `error` when a step fails; the half-built window is then torn
// down by its destructor, which checks the window and context before using them. The steps depend
// on each other: hints before SDL starts, attributes before the window, and a current context
// before the renderer.
std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& error) {
#ifdef __GLIBC__
    // Software GL allocates and frees large vertex buffers on every draw. By
    // default each of those is fresh memory from the system, faulted in page
    // by page, which more than doubled the frame time of a planet-filled
    // view; keeping freed memory in the heap makes it reusable.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // With these limits, blocks under 32 MiB come from the heap, and free memory at its top goes
    // back to the system only beyond 64 MiB.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    // One tap is one press: no mouse events made up from touches, nor the
    // other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as a key event that can be bound, instead of leaving the
    // program.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->visible_ = settings.visible;
    // A hidden window has no meaningful size to follow, so it keeps the size asked for in the
    // settings.
    window->followWindowSize_ = settings.visible && settings.followWindowSize;
    window->reportFocus_ = settings.reportFocus;
    window->fixedDrawable_ = Drawable{settings.width, settings.height, 1.0f};
#if defined(__linux__)
    // With no display named, SDL would probe Wayland (which prints complaints
    // of its own about XDG_RUNTIME_DIR) and then fall back to its offscreen
    // driver: a shown window has nowhere to go, a hidden one goes offscreen.
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as not set.
        return value && *value;
    };
    if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        if (settings.visible) {
            error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return nullptr;
        }
        // SDL reads this hint while starting its video subsystem, so it must be set before that
        // call.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    // SDL can still have settled on a driver without a display, for example when SDL_VIDEODRIVER
    // names one. A shown window would then open without error and never be seen.
    if (settings.visible && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to show a window on (video driver '" + driver + "')";
        return nullptr;
    }

    // SDL applies these attributes when the window and context are created, so setting them later
    // would have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A hidden window is only there for its context; it renders offscreen.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.visible)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_SHOWN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    // The hidden window's own surface is never drawn to, so 16 by 16 is enough; frames go to a
    // target of the full size.
    const int width = settings.visible ? settings.width : 16, height = settings.visible ? settings.height : 16;
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (!window->window_) {
        error = std::string("cannot open an OpenGL window (video driver '") + driver + "': " + SDL_GetError() + ")";
        return nullptr;
    }
    window->title_ = settings.title;
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // SDL returns 0 when the driver accepts the swap interval. If it refuses, vsync_ stays false
    // and Present paces the frames with a delay.
    window->vsync_ = settings.visible && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.visible) SDL_GL_SetSwapInterval(0);

    window->renderer_ = Renderer::Create(error);
    if (!window->renderer_) return nullptr;
    // These are only wishes at this point; OpenDevicesOnceShown acts on them.
    window->wantsAudio_ = settings.audio;
    window->wantsGamepads_ = settings.visible && settings.gamepads;
    for (const KeyBinding& binding : settings.keys) {
        // Keys are looked up by SDL's scancode names. An unknown name costs its own binding and a
        // warning, and the window still opens.
        const SDL_Scancode key = SDL_GetScancodeFromName(binding.key.c_str());
        if (key == SDL_SCANCODE_UNKNOWN)
            Log::Warning("Keys: there is no key named '" + binding.key + "'");
        else
            window->keys_.Bind(key, binding.button, binding.when);
    }
    // Screen must hold the real size before the first frame is laid out and drawn.
    window->FollowWindowSize();
    return window;
}

// Teardown runs against the order of creation. Pads are closed before their subsystem ends, and
// the target and renderer are destroyed while the context is current, since their GL objects can
// only be deleted then; the context, the window and the video subsystem follow.
GameWindow::~GameWindow() {
    for (const auto& [id, pad] : openPads_) SDL_GameControllerClose(pad);
    if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    audio_.reset();
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        target_.reset();
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The desktop's data folder, as the headless platform's (SDL_GetPrefPath
// would name another, and make it).
std::string GameWindow::StorageFolder() const { return Prefs::UserDataFolder(); }

bool GameWindow::hasFont() const { return renderer_->hasFont(); }

// Density is drawable pixels over window units: 2880 pixels across a window 1440 units wide gives
// 2. A window of zero width keeps the default of 1.
Drawable GameWindow::drawable() const {
    if (!followWindowSize_) return fixedDrawable_;
    Drawable drawable;
    SDL_GL_GetDrawableSize(window_, &drawable.width, &drawable.height);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth > 0) drawable.pixelDensity = static_cast<float>(drawable.width) / static_cast<float>(windowWidth);
    return drawable;
}

void GameWindow::FollowWindowSize() {
    const Drawable now = drawable();
    // A minimised window has no size; keep the last one rather than divide by nothing.
    if (now.width > 0 && now.height > 0) {
        Screen::width = now.width;
        Screen::height = now.height;
        Screen::pixelDensity = now.pixelDensity;
    }
}

void GameWindow::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

void GameWindow::ToggleFullscreen() {
    // The desktop flag contains the plain fullscreen bit, so this test is true for either kind of
    // fullscreen.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Auto-repeats are dropped, so a held key counts as one press. F11 and Alt+Enter switch fullscreen
// on a visible window and are not passed on to the bindings; other keys go on together with Shift
// and whether the UI has focus, which a binding may depend on.
void GameWindow::HandleKey(int scancode, bool down, bool repeat, std::uint16_t modifiers) {
    if (repeat) return;
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (down && visible_ && (scancode == SDL_SCANCODE_F11 || (enter && (modifiers & KMOD_ALT)))) {
        ToggleFullscreen();
        return;
    }
    keys_.Key(scancode, down, (modifiers & KMOD_SHIFT) != 0, FocusNavigator::hasFocus());
}

void GameWindow::HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // `which` is a device index in an added event but an instance id in the others, so
                // pads are stored under the instance id for later events to find them.
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (openPads_.count(id)) {
                    // SDL counts the opens of a controller, so this close balances the second open
                    // and leaves the stored pad usable.
                    SDL_GameControllerClose(pad);  // told twice of one pad
                    break;
                }
                openPads_[id] = pad;
                const char* name = SDL_GameControllerName(pad);
                Log::Write(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto open = openPads_.find(event.cdevice.which);
            if (open == openPads_.end()) break;
            // The id is read from the map entry, so this has to come before the erase.
            pads_.Disconnected(open->first);
            SDL_GameControllerClose(open->second);
            openPads_.erase(open);
            Log::Write("Gamepad disconnected");
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button))
                pads_.Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The raw range is -32768 to 32767, so full left divides to slightly beyond -1; the
            // clamp brings it back. Only the left stick is passed on; the right stick and triggers
            // are ignored.
            const float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pads_.AxisMoved(event.caxis.which, GamepadBindings::Axis::LeftX, value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pads_.AxisMoved(event.caxis.which, GamepadBindings::Axis::LeftY, value);
            break;
        }
        default: break;
    }
}

// Called when focus is lost, because releases made while another program has the input may never
// arrive, and a pointer or key would stay held.
void GameWindow::ReleaseAll() {
    pointer_.Release();
    holders_.ReleaseAll();
}

// The sound device and the gamepads can wait for the first frame: opening a
// sound server's device can take tens of milliseconds, the pads a few.
void GameWindow::OpenDevicesOnceShown() {
    if (devicesOpen_ || !FirstFrameGate::ForThisProcess().IsOpen()) return;
    // Set before the attempts, so a device that fails to open is not tried again every frame.
    devicesOpen_ = true;
    if (wantsAudio_) audio_ = std::make_unique<SdlAudio>();
    // Pads already plugged in arrive as added devices with the next events.
    if (wantsGamepads_) {
        gamepads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!gamepads_) Log::Warning(std::string("Gamepads: none can be used (") + SDL_GetError() + ")");
    }
}

// Drains the whole queue even after a quit event, then reports false. The result reads the shared
// flag, so a quit requested by the game itself ends the run the same way.
bool GameWindow::PollEvents() {
    OpenDevicesOnceShown();
    // Mouse events come in window units and finger events as fractions of the window, while the
    // engine works in drawable pixels. Both sizes are taken once here and serve every event of
    // this call.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Vector2 windowSize(windowWidth, windowHeight);
    const Drawable now = drawable();
    const Vector2 screen(now.width, now.height);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The hook sees each event first, and returning true keeps it from the game.
        if (eventHook_ && eventHook_(event)) continue;
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: Application::quitRequested = true; break;
            // Nothing to save on the way to the background: preferences are
            // written as they change. The game pauses as it does on focus loss.
            case SDL_APP_WILLENTERBACKGROUND:
                if (reportFocus_) Application::isFocused = false;
                ReleaseAll();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (reportFocus_) Application::isFocused = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && reportFocus_) Application::isFocused = true;
                // Held input is let go even when focus is not reported to the game.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (reportFocus_) Application::isFocused = false;
                    ReleaseAll();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                          event.key.keysym.mod);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION: HandleGamepad(event); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events that SDL makes from touches are dropped here as well as by the
                // hint, since the finger events already carry that touch.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                const Vector2 p = PointerRouter::FromWindow(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y), windowSize, screen);
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    pointer_.MouseDown(p);
                else
                    pointer_.MouseUp(p);
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer_.MouseMove(PointerRouter::FromWindow(static_cast<float>(event.motion.x),
                                                             static_cast<float>(event.motion.y), windowSize, screen));
                break;
            case SDL_FINGERDOWN:
                pointer_.FingerDown(event.tfinger.fingerId, PointerRouter::FromFinger(event.tfinger.x, event.tfinger.y, screen));
                break;
            case SDL_FINGERMOTION:
                pointer_.FingerMove(event.tfinger.fingerId, PointerRouter::FromFinger(event.tfinger.x, event.tfinger.y, screen));
                break;
            case SDL_FINGERUP:
                pointer_.FingerUp(event.tfinger.fingerId, PointerRouter::FromFinger(event.tfinger.x, event.tfinger.y, screen));
                break;
            default: break;
        }
    }
    return !Application::quitRequested;
}

// The time is noted even while there is no device. When sound opens late, its first Pump is
// therefore given the time since the last call, not since the program started.
void GameWindow::PlayAudio() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (audio_) audio_->Pump(lastAudio_ ? Seconds(lastAudio_, now) : 0.0);
    lastAudio_ = now;
}

// The overlay is drawn last, so it lies on top; screenshots come through here too and include it.
void GameWindow::RenderFrame() {
    renderer_->Render(Screen::width, Screen::height);
    if (overlay_) overlay_();
}

double GameWindow::FrameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = lastFrame_ ? Seconds(lastFrame_, now) : 0.0;
    lastFrame_ = now;
    return seconds;
}

void GameWindow::Present() {
    if (!visible_) {
        // Rendered all the same, so that an offscreen run costs what a shown one does.
        std::string error;
        // The target is kept between frames and made anew only when the screen size changes. If
        // that fails the frame is skipped, and the next call tries again.
        if (!target_ || target_->width() != Screen::width || target_->height() != Screen::height)
            target_ = RenderTarget::Create(Screen::width, Screen::height, error);
        if (!target_) return;
        target_->Bind();
        RenderFrame();
        RenderTarget::UnbindAll();
        // With no swap to wait on, this makes the call last until the drawing is done, so the
        // measured time covers it.
        glFinish();
        return;
    }
    RenderTarget::UnbindAll();
    RenderFrame();
    SDL_GL_SwapWindow(window_);
    if (!vsync_) {
        // After 10 ms of work, 6.67 ms remain and the delay is cut to 6 whole milliseconds. The
        // first frame has no earlier reading and counts as a full one, so it does not wait.
        const double spent = lastPresent_ ? Seconds(lastPresent_, SDL_GetPerformanceCounter()) : kPacedFrameSeconds;
        if (spent < kPacedFrameSeconds) SDL_Delay(static_cast<Uint32>((kPacedFrameSeconds - spent) * 1000.0));
    }
    // Read after the delay, so that the next frame's time does not include this wait.
    lastPresent_ = SDL_GetPerformanceCounter();
}

// Draws the frame again into the offscreen target instead of reading the window, so it works for
// shown and hidden windows alike. The pixels must be read before the target is unbound.
bool GameWindow::SaveScreenshot(const std::string& path, std::string& error) {
    if (!target_ || target_->width() != Screen::width || target_->height() != Screen::height)
        target_ = RenderTarget::Create(Screen::width, Screen::height, error);
    if (!target_) return false;
    target_->Bind();
    RenderFrame();
    const std::vector<std::uint8_t> pixels = target_->ReadPixels();
    RenderTarget::UnbindAll();
    return PngFile::Write(path, target_->width(), target_->height(), pixels, error);
}

}  // namespace engine
