/*
 * Follows the volume setting every frame and starts the clip once, with Start and Update both
 * trying until started_ is set.
 */
#include "game/voyage/AudioScript.h"

#include "game/voyage/Settings.h"

namespace starhop {

void AudioScript::Start() {
    MusicSource->volume = Volume * Settings::MusicVolume();
    PlayOnceReady();
}

void AudioScript::Update() {
    MusicSource->volume = Volume * Settings::MusicVolume();
    PlayOnceReady();
}

void AudioScript::PlayOnceReady() {
    if (started_) return;
    if (!MusicClip && PendingMusicClip) MusicClip = PendingMusicClip->Poll();
    // Leaves started_ false while the clip is pending, so the next Update polls again.
    if (!MusicClip && PendingMusicClip) return;
    MusicSource->clip = MusicClip;
    MusicSource->Play();
    started_ = true;
}

}  // namespace starhop
