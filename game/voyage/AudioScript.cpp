#include "game/voyage/AudioScript.h"

#include "game/voyage/Settings.h"

namespace starhop {

void AudioScript::Start() {
    MusicSource->clip = MusicClip;
    MusicSource->volume = Volume * Settings::MusicVolume();
    MusicSource->Play();
}

void AudioScript::Update() { MusicSource->volume = Volume * Settings::MusicVolume(); }

}  // namespace starhop
