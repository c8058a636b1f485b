#pragma once
// Keeps the voyage's log as it is played: the time taken, the fuel and food
// bought and what they cost, the story events met and the shop-keepers
// talked to, each mini-game's result, and the hop at which a shipmate died.
// It watches what the other behaviours show and hold, frame by frame, and
// changes nothing of theirs. The log is saved with the voyage, so that a
// continued voyage's summary is whole; while a saved voyage is being put
// back, it only looks, and counts from what was put back.
//
// When the voyage is won or lost, it ends it, in the order that loses
// nothing to a kill: the summary goes into the record of voyages first, and
// then the saved voyage is removed (one continue save a run).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/minigames/DroneFight.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/record/VoyageSummary.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/Store.h"

namespace starhop {

class VoyageLog : public engine::Behaviour {
public:
    engine::Ref<MiniMapPointanClick> Map;
    engine::Array<engine::Ref<Store>> Stores;
    engine::Array<engine::Ref<engine::Canvas>> EventPopups;
    engine::Array<engine::Ref<engine::GameObject>> TalkPages;  // active while a shop-keeper talks
    engine::Ref<MiniGameAsteroids> Asteroids;
    engine::Ref<HuntingMiniGame> Hunting;
    engine::Ref<DroneFight> Drone;
    engine::Ref<ShipmatesStats1> FirstShipmate;
    engine::Ref<ShipmatesStats2> SecondShipmate;
    engine::Ref<engine::Canvas> Lose;
    engine::Ref<engine::Canvas> Arrival;

    // The log of this voyage, saved with it.
    inline static double Began = 0;  // seconds since 1970 when the voyage began; with the generator, its id
    inline static float Seconds = 0.0f;
    inline static int FuelBought = 0;
    inline static int FoodBought = 0;
    inline static int SpentAtStores = 0;
    // Which story events were met and which shop-keepers talked to: bit k for
    // the k-th pop-up or talk page, so that one shown again counts once.
    inline static int EventsSeen = 0;
    inline static int TalkedTo = 0;
    // One token a mini-game played, in order: "a3" (three hits), "h5" (five
    // crystals), "d1" (the drone downed) or "d0".
    inline static std::string Games;
    inline static int FirstDiedAtHop = -1;  // -1 while alive
    inline static int SecondDiedAtHop = -1;

    bool Ended = false;

    void Start() override;
    void LateUpdate() override;

    // The voyage as it stands, scored.
    VoyageSummary Summary(bool won) const;
    static std::vector<MiniGameResult> GamesPlayed();

private:
    // What a frame shows, beside the one before it.
    struct Look {
        std::vector<int> fuelStock, foodStock;
        bool asteroidsRunning = false, huntRunning = false, droneRunning = false;
        int crystals = 0;
    };
    Look LookNow() const;
    void Count(const Look& now);
    void NoteMeetings();
    void End(bool won);

    Look seen_;
    bool looked_ = false;       // seen_ holds the last frame's look
    int crystalsThisHunt_ = 0;  // a kill mid-hunt starts the hunt again, so this is not saved
};

}  // namespace starhop
