/*
 * Runs the game from browser callbacks. Input events arrive between frames and go straight to the
 * pointer and key bindings, while PollEvents picks up what has to be asked for: the canvas size
 * and the gamepads' state. Tick runs one or more game frames, in which Present only raises a flag,
 * and then draws at most once. Every callback holds a raw pointer to the platform, so the object
 * must stay where it is while listeners or the frame loop can still reach it. Pointer and key
 * handlers share the sizes and key numbers that Open sets up before it registers them.
 */
#include "engine/platform/web/WebPlatform.h"

#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/WebAudio.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FocusNavigator.h"

// engine/platform/web/web_page.js
extern "C" void starhop_web_page_frames_ended();

namespace engine {

// The browser's event callbacks, each handing its event to the platform.
// Returning true keeps the browser's own handling away: no scrolling, no
// zoom, no mouse events made up from touches.
struct WebEvents {
    // Events give positions in CSS pixels relative to the canvas, while the game works in drawable
    // pixels, so both sizes go into the conversion. They are the ones last stored by
    // FollowCanvasSize.
    static Vector2 Point(const WebPlatform& web, long x, long y) {
        return PointerRouter::FromWindow(static_cast<float>(x), static_cast<float>(y), web.cssSize_,
                                         Vector2(static_cast<float>(web.drawable_.width),
                                                 static_cast<float>(web.drawable_.height)));
    }

    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* user) {
        WebPlatform& web = *static_cast<WebPlatform*>(user);
        for (int k = 0; k < event->numTouches; ++k) {
            const EmscriptenTouchPoint& touch = event->touches[k];
            // The list also holds fingers that did not change. Without this test, lifting one
            // finger would report the resting ones as lifted too.
            if (!touch.isChanged) continue;
            const Vector2 p = Point(web, touch.targetX, touch.targetY);
            // A cancelled touch takes the last branch together with an ended one, so a finger the
            // browser takes away does not stay down.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                web.pointer_.FingerDown(touch.identifier, p);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                web.pointer_.FingerMove(touch.identifier, p);
            else
                web.pointer_.FingerUp(touch.identifier, p);
        }
        return EM_TRUE;
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* user) {
        WebPlatform& web = *static_cast<WebPlatform*>(user);
        const Vector2 p = Point(web, event->targetX, event->targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                if (event->button == 0) web.pointer_.MouseDown(p);
                break;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                if (event->button == 0) web.pointer_.MouseUp(p);
                break;
            // A button let go outside the canvas sends no mouseup here, so leaving counts as
            // letting go, at the point of leaving.
            case EMSCRIPTEN_EVENT_MOUSELEAVE: web.pointer_.MouseUp(p); break;
            default: web.pointer_.MouseMove(p); break;
        }
        return EM_TRUE;
    }

    static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* event, void* user) {
        WebPlatform& web = *static_cast<WebPlatform*>(user);
        const int key = web.KeyNumber(event->code);
        if (key < 0) return EM_FALSE;  // the browser's
        web.keys_.Key(key, type == EMSCRIPTEN_EVENT_KEYDOWN, event->shiftKey, FocusNavigator::hasFocus());
        return EM_TRUE;
    }

    // The setting holds back only the focus flag. Held input is let go on every loss of focus,
    // even in a run that is not told about it.
    static void Attention(WebPlatform& web, bool focused) {
        if (web.settings_.reportFocus) Application::isFocused = focused;
        // A hidden page may never see the finger lift, nor the key.
        if (!focused) {
            web.pointer_.Release();
            web.holders_.ReleaseAll();
        }
    }

    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
        Attention(*static_cast<WebPlatform*>(user), !event->hidden);
        return EM_FALSE;
    }

    static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* user) {
        Attention(*static_cast<WebPlatform*>(user), type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }

    // The returned value decides whether the browser calls again: false ends the loop.
    static EM_BOOL AnimationFrame(double, void* user) { return static_cast<WebPlatform*>(user)->Tick(); }
};

std::unique_ptr<WebPlatform> WebPlatform::Open(const Settings& settings, std::string& error) {
    std::unique_ptr<WebPlatform> web(new WebPlatform());
    web->settings_ = settings;
    const char* canvas = settings.canvas.c_str();
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the page has no canvas '" + settings.canvas + "'";
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Major version 2 asks for WebGL2. Without alpha the page behind does not show through the
    // canvas, and a browser that can only draw slowly is still accepted.
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.failIfMajorPerformanceCaveat = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0) {
        error = "this browser offers no WebGL2, which Starhop draws with";
        return nullptr;
    }
    // Stored before the renderer is made, so that if that fails, the destructor run by the early
    // return still destroys the context.
    web->context_ = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    web->renderer_ = Renderer::Create(error);
    if (!web->renderer_) return nullptr;
    if (settings.audio) web->audio_ = std::make_unique<WebAudio>();
    for (const KeyBinding& binding : settings.keys) {
        // A code bound twice keeps one number: in the default list Tab becomes 5 at its first
        // entry, and its Shift binding is added under 5 as well.
        if (web->KeyNumber(binding.code) < 0) web->keyCodes_.push_back(binding.code);
        web->keys_.Bind(web->KeyNumber(binding.code), binding.button, binding.when);
    }
    // The sizes must be known before the first event can arrive, since Point converts with them.
    web->FollowCanvasSize();
    web->RegisterEvents();
    return web;
}

WebPlatform::~WebPlatform() {
    // Listeners go first, because they point at this object. This removes every listener set
    // through Emscripten's HTML5 API, not just the ones registered here. The renderer then goes
    // while its context still exists, rather than with the other members after this body.
    emscripten_html5_remove_all_event_listeners();
    renderer_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebPlatform::RegisterEvents() {
    const char* canvas = settings_.canvas.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebEvents::Touch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebEvents::Touch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebEvents::Touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebEvents::Touch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebEvents::Mouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &WebEvents::Mouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, &WebEvents::Mouse);
    emscripten_set_mouseleave_callback(canvas, this, EM_TRUE, &WebEvents::Mouse);
    // Keys are listened for on the window, so they work without the canvas having the keyboard
    // focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebEvents::Key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebEvents::Key);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebEvents::Visibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebEvents::Focus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebEvents::Focus);
}

void WebPlatform::FollowCanvasSize() {
    const char* canvas = settings_.canvas.c_str();
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
    // Updated even when the drawable is fixed or unchanged, since the page may scale the canvas
    // and pointer positions depend on it.
    cssSize_ = Vector2(static_cast<float>(cssWidth), static_cast<float>(cssHeight));
    Drawable now;
    if (settings_.fixedWidth > 0 && settings_.fixedHeight > 0) {
        now = Drawable{settings_.fixedWidth, settings_.fixedHeight, 1.0f};
    } else {
        // The page's pixels at the device's density; rotating a phone changes both sides.
        const double ratio = emscripten_get_device_pixel_ratio();
        // A canvas of 390 by 844 CSS pixels at a ratio of 3 gives a drawable of 1170 by 2532 with
        // density 3. A fixed drawable has density 1 instead.
        now = Drawable{static_cast<int>(std::lround(cssWidth * ratio)), static_cast<int>(std::lround(cssHeight * ratio)),
                       static_cast<float>(ratio)};
    }
    // Setting a canvas's size clears it and reallocates its buffer even when the numbers are the
    // same, so an unchanged size stops here.
    if (now.width == drawable_.width && now.height == drawable_.height && now.pixelDensity == drawable_.pixelDensity)
        return;
    // A canvas hidden or not yet laid out has no size; keep the last one.
    if (now.width <= 0 || now.height <= 0) return;
    drawable_ = now;
    // This sets the pixel buffer's size; the size on the page is left to CSS.
    emscripten_set_canvas_element_size(canvas, drawable_.width, drawable_.height);
}

int WebPlatform::KeyNumber(const std::string& code) const {
    const auto found = std::find(keyCodes_.begin(), keyCodes_.end(), code);
    return found == keyCodes_.end() ? -1 : static_cast<int>(found - keyCodes_.begin());
}

bool WebPlatform::PollEvents() {
    // The events themselves arrived between frames, straight into Input.
    FollowCanvasSize();
    PollGamepads();
    return true;
}

void WebPlatform::PollGamepads() {
    using Pad = GamepadBindings::PadButton;
    // The standard mapping's numbering of the buttons the game uses.
    constexpr std::pair<int, Pad> kStandard[] = {
        {0, Pad::South}, {1, Pad::East},    {2, Pad::West},      {3, Pad::North},     {8, Pad::Back},
        {9, Pad::Start}, {12, Pad::DpadUp}, {13, Pad::DpadDown}, {14, Pad::DpadLeft}, {15, Pad::DpadRight},
    };
    constexpr int kMostPads = 4;
    // The status calls below read the snapshot taken here. If none can be taken, the remembered
    // states stay as they were.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = std::clamp(emscripten_get_num_gamepads(), 0, kMostPads);
    // The list only grows. When the count drops from 2 to 1, pad 1 is still visited below, found
    // unusable and reported as disconnected.
    if (static_cast<int>(padStates_.size()) < count) padStates_.resize(static_cast<std::size_t>(count));
    for (int pad = 0; pad < static_cast<int>(padStates_.size()); ++pad) {
        EmscriptenGamepadEvent now{};
        // A pad of another mapping numbers its buttons its own way: left alone.
        const bool usable = pad < count && emscripten_get_gamepad_status(pad, &now) == EMSCRIPTEN_RESULT_SUCCESS &&
                            now.connected && std::string(now.mapping) == "standard";
        PadState& was = padStates_[static_cast<std::size_t>(pad)];
        if (!usable) {
            if (was.connected) pads_.Disconnected(pad);
            // Forgetting the buttons means that one held while the pad comes back is reported as a
            // new press.
            was = PadState{};
            continue;
        }
        was.connected = true;
        for (const auto& [index, button] : kStandard) {
            // A pad may have fewer buttons than the table names; a missing one reads as up.
            const bool down = index < now.numButtons && now.digitalButton[index];
            if (down == was.buttons[static_cast<std::size_t>(index)]) continue;
            was.buttons[static_cast<std::size_t>(index)] = down;
            pads_.Button(pad, button, down);
        }
        // Unlike buttons, the stick's position is passed on at every poll, changed or not.
        if (now.numAxes >= 2) {
            pads_.AxisMoved(pad, GamepadBindings::Axis::LeftX, static_cast<float>(now.axis[0]));
            pads_.AxisMoved(pad, GamepadBindings::Axis::LeftY, static_cast<float>(now.axis[1]));
        }
    }
}

double WebPlatform::FrameSeconds() {
    const double now = emscripten_performance_now();
    // The first call has nothing to measure from and gives 0. Later, readings of 1000 and 1016
    // milliseconds give 0.016.
    const double seconds = lastFrame_ > 0.0 ? (now - lastFrame_) / 1000.0 : 0.0;
    lastFrame_ = now;
    return seconds;
}

void WebPlatform::PlayAudio() {
    const double now = emscripten_performance_now();
    if (audio_) audio_->Pump(lastAudio_ > 0.0 ? (now - lastAudio_) / 1000.0 : 0.0);
    // Sound keeps a clock of its own, apart from FrameSeconds, so neither call shortens the time
    // the other measures.
    lastAudio_ = now;
}

void WebPlatform::RunFrames(const std::function<bool()>& frame) {
    frame_ = frame;
    // While a loop is running, a new call only swaps the function; a second loop would run Tick
    // twice in each animation frame.
    if (running_) return;
    running_ = true;
    emscripten_request_animation_frame_loop(&WebEvents::AnimationFrame, this);
}

bool WebPlatform::Tick() {
    const double start = emscripten_performance_now();
    bool more = true;
    try {
        // The time is checked after each game frame, so the last may run over: with a 12 ms burst
        // and 5 ms frames, checks at 5 and 10 go on and the one at 15 stops. At 0 there is exactly
        // one.
        do {
            // If this throws, nothing is assigned and `more` is still true, which keeps the loop
            // alive; the rest of the burst is dropped.
            more = frame_();
        } while (more && settings_.burstMilliseconds > 0.0 &&
                 emscripten_performance_now() - start < settings_.burstMilliseconds);
    } catch (const std::exception& e) {
        // Whatever the engine did not catch itself: said, and the next frame goes on.
        Log::Error(std::string("Exception in a frame: ") + e.what());
    }
    // However many game frames of a burst called Present, the picture is drawn once, from the
    // state the last one left.
    if (framePending_) {
        framePending_ = false;
        RenderTarget::UnbindAll();
        renderer_->Render(Screen::width, Screen::height);
        if (onFrameShown_) onFrameShown_();
    }
    // Cleared when the game is done, so that a later RunFrames can start a new loop. The page
    // hears of the end only after the final picture is drawn.
    running_ = more;
    if (!more) starhop_web_page_frames_ended();
    return more ? EM_TRUE : EM_FALSE;
}

}  // namespace engine
