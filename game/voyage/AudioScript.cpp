#include "game/voyage/AudioScript.h"

namespace starhop {

void AudioScript::Start() {
    MusicSource->clip = MusicClip;
    MusicSource->Play();
}

}  // namespace starhop
