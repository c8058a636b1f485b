#pragma once
// Plays the engine's mixed stream through the browser's WebAudio. Each frame
// tops up short buffers scheduled back to back on the audio clock, keeping
// kLeadSeconds queued: the browser plays them on its own thread, so a long
// frame on the page (100 ms) does not run them dry. Browsers keep sound
// suspended until the player first touches the page; until then, and where
// there is no WebAudio at all, the sources still advance in real time so
// clips end as they would.
#include <vector>

#include "engine/audio/SilentBacklog.h"

namespace engine {

class WebAudio {
public:
    static constexpr double kLeadSeconds = 0.2;

    WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Once a frame, with the real seconds since the last call.
    void Pump(double elapsedSeconds);

private:
    bool available_ = false;
    SilentBacklog silent_;
    std::vector<float> buffer_;
};

}  // namespace engine
