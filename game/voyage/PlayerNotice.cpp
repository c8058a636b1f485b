/*
 * Passes notices through class-wide state: Say stores the text and raises a count, and Update
 * shows the text when that count differs from the one it last showed.
 */
#include "game/voyage/PlayerNotice.h"

#include "engine/time/Time.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

STARHOP_STATE(PlayerNotice, Latest);
STARHOP_STATE(PlayerNotice, Said);
STARHOP_RESET(PlayerNotice, Latest);
STARHOP_RESET(PlayerNotice, Said);

void PlayerNotice::Say(const std::string& text, const std::string& cue) {
    Latest = text;
    Said += 1;
    if (!cue.empty()) SoundCues::Play(cue);
}

void PlayerNotice::Start() {
    // What was said before this scene is not news in it.
    shownSaid_ = Said;
    Shown->enabled = false;
}

void PlayerNotice::Update() {
    // Comparing counts, not texts, lets a repeated message restart its time. Two notices between
    // updates show only the later.
    if (Said != shownSaid_) {
        shownSaid_ = Said;
        Line->text = Latest;
        left_ = Seconds;
    }
    left_ -= engine::Time::unscaledDeltaTime;
    Shown->enabled = left_ > 0.0f;
}

}  // namespace starhop
