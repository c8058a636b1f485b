#pragma once
// The voyage's music, synthesised when the game starts: a calm loop of slow
// pads over a chord progression, a soft bass and a gentle arpeggio, with a
// stereo echo. Everything is mixed around the loop, so its end runs into its
// start without a seam. The same clip comes out on every run.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PendingClip.h"

namespace starhop {

// The music composed a piece at a time (a note, or a stretch of the echo or
// of the final mix, none more than a few milliseconds), so that the work can
// run on a worker or a slice a frame. The pieces come out the same, bit for
// bit, however they are spread.
class MusicComposition {
public:
    MusicComposition();
    ~MusicComposition();

    // Does the next piece: the finished clip after the last one, null before.
    // The first call only plans the pieces and sets up the working buffers.
    std::shared_ptr<engine::AudioClip> Step();

private:
    struct Parts;
    void Plan();

    std::unique_ptr<Parts> parts_;
    std::vector<std::function<void()>> pieces_;
    std::size_t next_ = 0;
    std::shared_ptr<engine::AudioClip> clip_;
};

// About 64 seconds of stereo PCM at the mixer's sample rate, peaking below 1,
// composed at once.
std::shared_ptr<engine::AudioClip> ComposeVoyageMusic();

// The same music, composed while the frames go on (engine::PendingClip).
std::shared_ptr<engine::PendingClip> ComposeVoyageMusicInTheBackground();

}  // namespace starhop
