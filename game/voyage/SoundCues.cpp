/*
 * Routes cues by name from the static Play to the SoundCues that woke last, which looks up the
 * clip and starts it on one of its voices. Pending clips move into Clips in Update, or earlier
 * when a cue still pending is asked for.
 */
#include "game/voyage/SoundCues.h"

#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/Settings.h"

namespace starhop {

STARHOP_STATE(SoundCues, LastCue);
STARHOP_RESET(SoundCues, LastCue);

void SoundCues::Awake() { active_ = this; }

void SoundCues::Update() { TakeMadeClips(); }

void SoundCues::TakeMadeClips() {
    bool polledUnfinished = false;
    for (auto pending = PendingClips.begin(); pending != PendingClips.end();) {
        // Read before Poll, because it decides both whether this poll uses the frame's one
        // unfinished turn and whether an empty result drops the entry.
        const bool finished = pending->second->Finished();
        if (!finished) {
            if (polledUnfinished) {
                ++pending;
                continue;
            }
            polledUnfinished = true;
        }
        auto clip = pending->second->Poll();
        if (clip) Clips[pending->first] = clip;
        // A finished clip that gives nothing failed (its Poll logged why): it is let go.
        if (clip || finished)
            pending = PendingClips.erase(pending);
        else
            ++pending;
    }
}

void SoundCues::Play(const std::string& cue) {
    LastCue = cue;
    if (active_) active_->PlayHere(cue);
}

void SoundCues::PlayHere(const std::string& cue) {
    if (PendingClips.count(cue)) TakeMadeClips();
    const auto clip = Clips.find(cue);
    const float volume = Gain * Settings::SoundVolume();
    // Returning here leaves nextVoice_ alone, so a silent or unknown cue takes no voice, and the
    // remainder below never divides by zero.
    if (clip == Clips.end() || Voices.Length() == 0 || volume <= 0.0f) return;
    engine::AudioSource& voice = *Voices[nextVoice_];
    // Voices take turns: with three, the order is 0, 1, 2, 0.
    nextVoice_ = (nextVoice_ + 1) % Voices.Length();
    voice.loop = false;
    voice.volume = volume;
    voice.clip = clip->second;
    voice.Play();
}

}  // namespace starhop
