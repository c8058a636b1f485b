#pragma once
// The voyage's music, synthesised when the game starts: a calm loop of slow
// pads over a chord progression, a soft bass and a gentle arpeggio, with a
// stereo echo. Everything is mixed around the loop, so its end runs into its
// start without a seam. The same clip comes out on every run.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace starhop {

// About 64 seconds of stereo PCM at the mixer's sample rate, peaking below 1.
std::shared_ptr<engine::AudioClip> ComposeVoyageMusic();

}  // namespace starhop
