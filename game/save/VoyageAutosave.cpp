#include "game/save/VoyageAutosave.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/world/BehaviourLists.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/save/VoyageFile.h"
#include "game/voyage/Difficulty.h"
#include "game/voyage/MovingSpeed.h"

namespace starhop {

STARHOP_FIELD(VoyageAutosave, Saves);

namespace {

std::string FirstName(const char* key) {
    std::string name;
    engine::SavedFields::ForEachCarrier<ShipmatesStats1>([&](const std::string&, ShipmatesStats1& mate) {
        if (std::string(key) == "1") name = mate.Shipmatename1;
    });
    engine::SavedFields::ForEachCarrier<ShipmatesStats2>([&](const std::string&, ShipmatesStats2& mate) {
        if (std::string(key) == "2") name = mate.Shipmatename2;
    });
    return name;
}

// Something switched on in this frame that has not started yet: a store
// dealt by a travel draws its prices as it starts, in the next frame. A save
// taken before that would keep the store unpriced, and Continue would
// price it from another draw.
bool Settling() {
    for (const engine::Behaviour* behaviour : engine::BehaviourLists::Snapshot(engine::BehaviourLists::List::NotStarted)) {
        const engine::GameObject& object = behaviour->gameObject();
        if (behaviour->enabled && !object.destroyPending() && object.activeInHierarchy()) return true;
    }
    return false;
}

// Frames a save waits for the scene to settle, at most.
constexpr int kMostSettlingFrames = 5;

}  // namespace

void VoyageAutosave::SaveNow() {
    // The headline's names and every saved field from one walk of the world.
    const engine::SavedFields::OneWalk walk;
    VoyageHeadline headline{{FirstName("1"), FirstName("2")}, Map->Planetpopup, Map->Spawnpoints.Length(),
                            Difficulty::Name(Difficulty::Current())};
    if (VoyageFile::Write(View->Save(), headline).empty()) ++Saves;
    sinceSave_ = 0.0f;
}

void VoyageAutosave::LateUpdate() {
    if (ended_) return;
    // The voyage's log puts an ended voyage into the record and then removes
    // its save (game/record/VoyageLog); nothing is written after the end.
    if (Lose->enabled || Arrival->enabled) {
        ended_ = true;
        return;
    }
    // The voyage being put back is not yet the voyage.
    if (VoyageFile::resuming) return;

    const std::string view = View->Current();
    const bool focused = engine::Application::isFocused;
    const bool paused = engine::Time::timeScale == 0.0f;
    sinceSave_ += engine::Time::unscaledDeltaTime;
    // A phone may stop or end a game it has put in the background at any
    // moment: what was saved, and the save this makes due, are on the disk
    // before the frame goes on.
    const bool losingFocus = wasFocused_ && !focused;
    wasFocused_ = focused;
    if (losingFocus) Land();
    bool now = view != lastView_;
    if (!now && VoyageView::InMiniGame(view)) return;
    now = now || engine::Input::GetMouseButtonUp(0) || losingFocus || (paused && !wasPaused_) ||
          MovingSpeed::Shipmoving != wasMoving_ || (MovingSpeed::Shipmoving && sinceSave_ >= PeriodSeconds);
    mustLand_ = mustLand_ || losingFocus;
    lastView_ = view;
    wasPaused_ = paused;
    wasMoving_ = MovingSpeed::Shipmoving;
    due_ = due_ || now;
    if (!due_) return;
    if (Settling() && ++settling_ <= kMostSettlingFrames) return;
    settling_ = 0;
    due_ = false;
    SaveNow();
    if (std::exchange(mustLand_, false)) Land();
}

void VoyageAutosave::Land() {
    if (const std::string error = engine::AtomicFile::Flush(); !error.empty())
        engine::Log::Error("Saved voyage: " + error + "; the voyage goes on unsaved");
}

}  // namespace starhop
