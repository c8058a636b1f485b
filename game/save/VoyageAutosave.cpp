#include "game/save/VoyageAutosave.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/world/StateRegistry.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/save/VoyageFile.h"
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

}  // namespace

void VoyageAutosave::SaveNow() {
    VoyageHeadline headline{{FirstName("1"), FirstName("2")}, Map->Planetpopup, Map->Spawnpoints.Length()};
    if (VoyageFile::Write(View->Save(), headline).empty()) ++Saves;
    sinceSave_ = 0.0f;
}

void VoyageAutosave::LateUpdate() {
    if (ended_) return;
    if (Lose->enabled || Arrival->enabled) {
        ended_ = true;
        VoyageFile::Remove();
        return;
    }
    // The voyage being put back is not yet the voyage.
    if (VoyageFile::resuming) return;

    const std::string view = View->Current();
    const bool focused = engine::Application::isFocused;
    const bool paused = engine::Time::timeScale == 0.0f;
    sinceSave_ += engine::Time::unscaledDeltaTime;
    bool now = view != lastView_;
    if (!now && VoyageView::InMiniGame(view)) return;
    now = now || engine::Input::GetMouseButtonUp(0) || (wasFocused_ && !focused) || (paused && !wasPaused_) ||
          MovingSpeed::Shipmoving != wasMoving_ || (MovingSpeed::Shipmoving && sinceSave_ >= PeriodSeconds);
    lastView_ = view;
    wasFocused_ = focused;
    wasPaused_ = paused;
    wasMoving_ = MovingSpeed::Shipmoving;
    if (now) SaveNow();
}

}  // namespace starhop
