#pragma once
// Puts a saved voyage back (Continue). "Program" has been built from the
// generator state the voyage began with (VoyageFile::BeginVoyage), and this
// is its last object, so its Start runs after every other Start has set the
// scene up as a new voyage: it checks the saved fields against that scene,
// opens the saved view, puts every value back and pauses. At the end of that
// first frame, once whatever the travels made again has started, the
// saved values are put back once more, over whatever started after them (a
// store shown again draws its prices as it starts), and the generator goes on
// from the saved state. A file the scene refuses (a planet
// that is not there, a value out of range) is kept aside, and the game goes
// back to the main menu, which says why.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/world/Behaviour.h"
#include "game/save/VoyageAutosave.h"
#include "game/save/VoyageView.h"
#include "game/voyage/MainMenu.h"

namespace starhop {

class VoyageResume : public engine::Behaviour {
public:
    engine::Ref<VoyageView> View;
    engine::Ref<VoyageAutosave> Autosave;  // stopped when the file is refused
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<MainMenu> Menus;  // a refused file sends the player back to the menu

    void Start() override;
    void LateUpdate() override;
};

}  // namespace starhop
