#include "engine/platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

constexpr double kQueuedSeconds = 0.1;
constexpr int kBytesPerFrame = 2 * sizeof(float);

// ALSA prints a screenful of errors when it is tried on a machine with no
// sound card, and so does sndio, which plays through ALSA on Linux; both are
// left out of the drivers to try when the kernel lists no card.
bool AlsaHasCards() {
    std::ifstream cards("/proc/asound/cards");
    const std::string text((std::istreambuf_iterator<char>(cards)), std::istreambuf_iterator<char>());
    return cards.is_open() && !text.empty() && text.find("no soundcards") == std::string::npos;
}

// The drivers worth trying, in SDL's order, unless the user chose one.
void ChooseDrivers() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER)) return;
    std::string drivers;
    const bool alsa = AlsaHasCards();
    for (int k = 0; k < SDL_GetNumAudioDrivers(); ++k) {
        const std::string name = SDL_GetAudioDriver(k);
        if (name == "dummy" || name == "disk" || ((name == "alsa" || name == "sndio") && !alsa)) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    // Nothing left to try: the dummy driver, which the check below reports.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "dummy" : drivers.c_str());
}

}  // namespace

SdlAudio::SdlAudio() {
    ChooseDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    subsystem_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string name = driver ? driver : "";
    if (name == "dummy" || name == "disk") {
        Log::Warning("Audio: no sound device (audio driver '" + name + "'); playing silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Pump(double elapsedSeconds) {
    int frames = 0;
    if (device_) {
        const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
        frames = static_cast<int>(kQueuedSeconds * AudioMixer::kSampleRate) - queued;
    } else {
        frames = silent_.Take(elapsedSeconds);
    }
    if (frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    AudioMixer::Mix(buffer_.data(), frames);
    if (device_) SDL_QueueAudio(device_, buffer_.data(), static_cast<std::uint32_t>(frames) * kBytesPerFrame);
}

}  // namespace engine
