#pragma once
// Writes the input of a run as a play script: the seed, then every pointer
// and virtual-button event as it is queued, with `frames K` for the frames
// stepped between them, and a final `dump`. Replayed headless at the same
// screen size, the script reaches the same state, provided the recorded run
// stepped every frame at the fixed frame time (Harness::kFrameTime) and
// started like a script does: seed, then the first scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class ScriptRecorder {
public:
    // Listens to Input from now on, until destroyed.
    ScriptRecorder(std::uint64_t seed, int screenWidth, int screenHeight);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Call when the screen turns or changes size, before the next frame.
    void Resized(int width, int height);

    // Call once after each frame of the recorded run.
    void FrameStepped() { ++framesSinceEvent_; }

    // The script so far: the events, the frames since the last one, `dump`.
    std::string Text() const;

private:
    void Heard(const Input::QueuedEvent& event);

    std::vector<std::string> lines_;
    long framesSinceEvent_ = 0;
};

}  // namespace engine
