/*
 * Mixes just enough sound each frame to refill the browser's queue, or, while the browser is not
 * playing, mixes by elapsed time and drops the samples.
 */
#include "engine/platform/web/WebAudio.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

// engine/platform/web/web_audio.js
extern "C" {
int starhop_web_audio_open(int sampleRate);
int starhop_web_audio_running();
double starhop_web_audio_ahead();
void starhop_web_audio_queue(const float* interleaved, int frames, int sampleRate);
}

namespace engine {

WebAudio::WebAudio() {
    available_ = starhop_web_audio_open(AudioMixer::kSampleRate) != 0;
    if (!available_) Log::Warning("Audio: this browser has no WebAudio; playing silently");
}

void WebAudio::Pump(double elapsedSeconds) {
    int frames = 0;
    const bool playing = available_ && starhop_web_audio_running();
    if (playing) {
        // With 0.05 s still queued, 0.2 - 0.05 asks for 0.15 s of frames; a queue at or past the
        // lead gives zero or less, and nothing is mixed.
        frames = static_cast<int>((kLeadSeconds - starhop_web_audio_ahead()) * AudioMixer::kSampleRate);
        silent_.Clear();
    } else {
        frames = silent_.Take(elapsedSeconds);
    }
    if (frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    AudioMixer::Mix(buffer_.data(), frames);
    if (playing) starhop_web_audio_queue(buffer_.data(), frames, AudioMixer::kSampleRate);
}

}  // namespace engine
