#pragma once
// The game's short sound effects, synthesised when the game starts like its
// music: a button's tick, a purchase's two bright notes, a hit's low thud, a
// shot's crack, a warning's falling pair, an arrival's rising chord and a
// loss's slow descent. Each is well under a second and peaks far below the
// music, so that it sits under it; the same clips come out on every run.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace starhop {

// By cue name: "button", "purchase", "hit", "shot", "warning", "refused",
// "arrival", "lost".
std::map<std::string, std::shared_ptr<const engine::AudioClip>> ComposeSoundEffects();

}  // namespace starhop
