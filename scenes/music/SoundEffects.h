#pragma once
// The game's short sound effects, synthesised when the game starts like its
// music, while the first frames go on: a button's tick, a purchase's two
// bright notes, a hit's low thud, a shot's crack, a warning's falling pair,
// an arrival's rising chord and a loss's slow descent. Each is well under a
// second and peaks far below the music, so that it sits under it; the same
// clips come out on every run.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PendingClip.h"

namespace starhop {

// By cue name: "button", "purchase", "hit", "shot", "warning", "refused",
// "arrival", "lost"; composed at once.
std::map<std::string, std::shared_ptr<const engine::AudioClip>> ComposeSoundEffects();
// The same clips, each made while the frames go on (engine::PendingClip).
std::map<std::string, std::shared_ptr<engine::PendingClip>> ComposeSoundEffectsInTheBackground();

}  // namespace starhop
