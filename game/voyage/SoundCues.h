#pragma once
// Short sound effects: a button, a purchase, a hit, a shot, a warning, an
// arrival, a loss. One SoundCues object in a scene holds the clips and a few
// voices; anything may ask for a cue by name, and it plays on the next free
// voice (or the one playing longest) at the player's sound volume, silent at
// zero. Without a SoundCues in the scene a cue plays nowhere.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class SoundCues : public engine::Behaviour {
public:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> Clips;
    engine::Array<engine::Ref<engine::AudioSource>> Voices;
    float Gain = 1.0f;  // of every cue, under the music

    void Awake() override;

    // Plays the named cue, if this scene has one of that name.
    static void Play(const std::string& cue);
    // The cue that was asked for last, for tests and state dumps.
    inline static std::string LastCue;

private:
    void PlayHere(const std::string& cue);

    inline static engine::Ref<SoundCues> active_;  // empty once its scene is gone
    int nextVoice_ = 0;
};

}  // namespace starhop
