#pragma once
// What the engine needs of the host it runs on, and nothing more. Each
// backend lives in a folder of its own and answers this interface:
//   sdl/       a desktop window with OpenGL, its mouse, touch and keys, its sound
//   headless/  no window: frames of a fixed length, silent sound (tests,
//              scripts, benchmarks)
//   web/       a browser page: a WebGL2 canvas, touch, WebAudio, IndexedDB
// The frame loop (engine/loop/FrameLoop.h) is the only caller.
#include <functional>
#include <string>

namespace engine {

// The surface a frame is drawn on, in pixels, and how many of those pixels
// make one unit of the host's window (2 on a high-density phone screen).
struct Drawable {
    int width = 0, height = 0;
    float pixelDensity = 1.0f;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Takes the host's waiting events into engine::Input (the pointer through
    // an engine::PointerRouter) and engine::Application. False once the host
    // is closing: the window was closed, the process told to end.
    virtual bool PollEvents() = 0;
    virtual Drawable drawable() const = 0;
    // Real seconds since the last call, 0 the first time: the clock.
    virtual double FrameSeconds() = 0;
    // Keeps the host's sound fed from engine::AudioMixer; once a frame.
    virtual void PlayAudio() = 0;
    // Draws the frame the engine has stepped and shows it.
    virtual void Present() = 0;

    // Where files that outlast the program are kept.
    virtual std::string StorageFolder() const = 0;
    // Whether the player can quit from inside the game. A browser tab is left
    // by closing it, so a Quit button there would mean nothing.
    virtual bool CanQuit() const = 0;

    // Calls `frame` once a frame until it returns false. A desktop host loops
    // here; a host that owns the loop itself (a browser's animation frames)
    // may arrange the calls and return at once.
    virtual void RunFrames(const std::function<bool()>& frame) {
        while (frame()) {
        }
    }
};

}  // namespace engine
