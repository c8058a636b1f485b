#pragma once
// The one loop every way of running the game goes through: play, the demo,
// screenshots, scripts and recordings, tests and benchmarks. A frame:
//   the platform's events into Input; the drawable's size into Screen;
//   Engine::Step with the frame's real time; the OnGUI pass; sound; present;
//   after the first, the work that waited for it.
// Engine::Step turns that time into fixed steps, at most
// Time::maximumFixedStepsPerFrame of them, so a stalled frame cannot make
// the next one stall in turn.
#include <functional>
#include <optional>

#include "engine/core/FirstFrameGate.h"

namespace engine {

class Platform;

class FrameLoop {
public:
    // The frame of every run that must come out the same each time.
    static constexpr double kFixedFrameSeconds = 1.0 / 60.0;

    // From here until the first frame is shown, work that can wait does
    // (the process's FirstFrameGate, unless a test hands its own); a loop
    // that ends before any frame lets it go on.
    explicit FrameLoop(Platform& platform, FirstFrameGate& gate = FirstFrameGate::ForThisProcess());
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // A run that must replay frame for frame (scripts, recordings, the demo,
    // screenshots) steps this many seconds a frame whatever the clock says.
    std::optional<double> fixedFrameSeconds;
    // Just before the engine steps: where an autopilot presses.
    std::function<void()> beforeStep;
    // Once the frame is shown: pictures, recordings. Returning false ends the loop.
    std::function<bool()> afterFrame;

    // One frame. False once the host is closing, the game has quit (where
    // quitting means anything), or afterFrame said so.
    bool RunFrame();
    // Frames until RunFrame returns false, as the platform drives them.
    void Run();

    Platform& platform() const { return platform_; }

private:
    Platform& platform_;
    FirstFrameGate& gate_;
};

}  // namespace engine
