#pragma once
// The browser platform: a canvas filling the page at the device's pixel
// ratio, drawn with WebGL2 through the renderer; touch (the first finger is
// the pointer) and mouse through the shared PointerRouter; Escape as
// "Cancel"; the page being hidden or losing focus as the game losing focus;
// sound through the browser (WebAudio). The browser owns the loop: RunFrames
// asks for animation frames and returns at once, so whoever runs the frames
// keeps the platform and the loop alive past it.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/PointerRouter.h"
#include "engine/platform/Platform.h"

namespace engine {

class Renderer;
class WebAudio;

class WebPlatform : public Platform {
public:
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
    // One animation frame: the game frames, then the drawing.
    bool Tick();

    Settings settings_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<WebAudio> audio_;
    PointerRouter pointer_;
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
