/*
 * Charges a story event to the shared ShipStats and switches cameras for its mini-game. Start
 * turns both mini-game cameras off, EventHappens charges first and then opens the view its flags
 * ask for, and the Stop methods bring the ship's camera back.
 */
#include "game/voyage/EventPop.h"

#include "engine/world/StateRegistry.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_FIELD(EventPop, Storytext);
STARHOP_FIELD(EventPop, LostFuel);
STARHOP_FIELD(EventPop, LostFood);
STARHOP_FIELD(EventPop, currency);
STARHOP_FIELD(EventPop, AstroidMiniGame);
STARHOP_FIELD(EventPop, HuntingMiniGame);

void EventPop::Start() {
    UIStorytext->text = Storytext;
    HuntingGameCamera->enabled = false;
    MiniGameAstorids->enabled = false;
}

// Negative amounts give: a LostFuel of -10 raises Fuel by 10.
void EventPop::EventHappens() {
    // No floor here: ShipStats clamps the levels and ends the voyage on empty fuel.
    ShipStats::currency -= currency;
    ShipStats::Fuel -= static_cast<float>(LostFuel);
    ShipStats::Food -= static_cast<float>(LostFood);
    if (AstroidMiniGame) StartAstroidMiniGame();
    if (HuntingMiniGame) StartHunting();
}

void EventPop::StartAstroidMiniGame() {
    MiniGameAstorids->enabled = true;
    ShipCamera->enabled = false;
    StartGame->enabled = true;
}

void EventPop::StartHunting() {
    HuntingGameCamera->enabled = true;
    ShipCamera->enabled = false;
}

// Undoes all three switches of StartAstroidMiniGame; the two must change together, or the start
// screen or a camera is left in the wrong state.
void EventPop::StopAstroidMiniGame() {
    MiniGameAstorids->enabled = false;
    ShipCamera->enabled = true;
    StartGame->enabled = false;
}

void EventPop::StopHuntingGame() {
    HuntingGameCamera->enabled = false;
    ShipCamera->enabled = true;
}

}  // namespace starhop
