#pragma once
// Short sound effects: a button, a purchase, a hit, a shot, a warning, an
// arrival, a loss. One SoundCues object in a scene holds the clips and a few
// voices; anything may ask for a cue by name, and it plays on the next free
// voice (or the one playing longest) at the player's sound volume, silent at
// zero. Without a SoundCues in the scene a cue plays nowhere.
//
// Clips still being made come in as they are ready, every finished one at
// once and one unfinished one polled a frame (so that where they are made in
// slices of the frames, a frame makes one at most). A cue asked for before
// its clip has come plays nothing: a tick heard after the press it belongs to
// would sound like a fault, and the clips take a few frames at most.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PendingClip.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class SoundCues : public engine::Behaviour {
public:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> Clips;
    // Cues whose clips are still being made: each moves into Clips once made.
    std::map<std::string, std::shared_ptr<engine::PendingClip>> PendingClips;
    engine::Array<engine::Ref<engine::AudioSource>> Voices;
    float Gain = 1.0f;  // of every cue, under the music

    void Awake() override;
    void Update() override;

    // Plays the named cue, if this scene has one of that name.
    static void Play(const std::string& cue);
    // The cue that was asked for last, for tests and state dumps.
    inline static std::string LastCue;

private:
    void PlayHere(const std::string& cue);
    void TakeMadeClips();

    inline static engine::Ref<SoundCues> active_;  // empty once its scene is gone
    int nextVoice_ = 0;
};

}  // namespace starhop
