/*
 * Finds out what the player did by comparing two frames' looks at the stores and mini-games, and
 * adds it to static fields that are saved with the voyage. In a normal frame LateUpdate takes a
 * look, counts the differences from the last one, keeps the new look and then notes pop-ups, talk
 * pages and deaths. Once the lose or arrival screen shows, End turns the fields into a scored
 * summary, hands it to the record and removes the saved voyage.
 */
#include "game/record/VoyageLog.h"

#include <bit>
#include <cctype>
#include <ctime>

#include "engine/time/Time.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "game/record/VoyageRecord.h"
#include "game/record/VoyageScore.h"
#include "game/save/VoyageFile.h"
#include "game/voyage/Difficulty.h"
#include "game/voyage/ShipStats.h"

namespace starhop {

STARHOP_RESET(VoyageLog, Began);
STARHOP_RESET(VoyageLog, Seconds);
STARHOP_RESET(VoyageLog, FuelBought);
STARHOP_RESET(VoyageLog, FoodBought);
STARHOP_RESET(VoyageLog, SpentAtStores);
STARHOP_RESET(VoyageLog, EventsSeen);
STARHOP_RESET(VoyageLog, TalkedTo);
STARHOP_RESET(VoyageLog, Games);
STARHOP_RESET(VoyageLog, FirstDiedAtHop);
STARHOP_RESET(VoyageLog, SecondDiedAtHop);

// Saved voyages hold the log from the save format's version 2 on.
STARHOP_SAVE_SINCE(2, VoyageLog, Began, 0, 253402300799.0);
STARHOP_SAVE_SINCE(2, VoyageLog, Seconds, 0, 1e9);
STARHOP_SAVE_SINCE(2, VoyageLog, FuelBought, 0, 1e6);
STARHOP_SAVE_SINCE(2, VoyageLog, FoodBought, 0, 1e6);
STARHOP_SAVE_SINCE(2, VoyageLog, SpentAtStores, 0, 1e9);
STARHOP_SAVE_SINCE(2, VoyageLog, EventsSeen, 0, 2147483647.0);
STARHOP_SAVE_SINCE(2, VoyageLog, TalkedTo, 0, 2147483647.0);
STARHOP_SAVE_SINCE(2, VoyageLog, Games, 0, 2000);
// The lower bound is -1 because that stands for a shipmate still alive.
STARHOP_SAVE_SINCE(2, VoyageLog, FirstDiedAtHop, -1, 1000);
STARHOP_SAVE_SINCE(2, VoyageLog, SecondDiedAtHop, -1, 1000);

STARHOP_STATE(VoyageLog, Seconds);
STARHOP_STATE(VoyageLog, FuelBought);
STARHOP_STATE(VoyageLog, FoodBought);
STARHOP_STATE(VoyageLog, SpentAtStores);
STARHOP_STATE(VoyageLog, Games);
STARHOP_STATE(VoyageLog, FirstDiedAtHop);
STARHOP_STATE(VoyageLog, SecondDiedAtHop);
STARHOP_FIELD(VoyageLog, Ended);

namespace {

// Bits of a meeting mask: at most this many pop-ups or talk pages are told apart.
constexpr std::size_t kMostMeetings = 31;

// Builds the list GamesPlayed reads back. A comma goes before each token but the first, so 3 hits
// and then 5 crystals give "a3,h5".
void Append(char game, int value) {
    if (!VoyageLog::Games.empty()) VoyageLog::Games += ',';
    VoyageLog::Games += game + std::to_string(value);
}

}  // namespace

void VoyageLog::Start() {
    // A continued voyage has its beginning put back over this with the rest
    // of the log; one saved before the log was kept begins again now.
    Began = static_cast<double>(std::time(nullptr));
}

VoyageLog::Look VoyageLog::LookNow() const {
    Look look;
    for (const auto& store : Stores) {
        look.fuelStock.push_back(store->MaxFuel);
        look.foodStock.push_back(store->MaxFood);
    }
    look.asteroidsRunning = Asteroids->StartGame;
    look.huntRunning = Hunting->StartGame;
    look.droneRunning = Drone->Running;
    look.crystals = Hunting->Food;
    return look;
}

void VoyageLog::Count(const Look& now) {
    // A purchase is the only way a store's stock falls.
    for (std::size_t k = 0; k < now.fuelStock.size() && k < seen_.fuelStock.size(); ++k) {
        // Stock going from 10 to 7 at a cost of 4 adds 3 units and 12 to the money spent. A rise
        // gives a negative number and is passed over.
        if (const int sold = seen_.fuelStock[k] - now.fuelStock[k]; sold > 0) {
            FuelBought += sold;
            SpentAtStores += sold * Stores[k]->FuelCost;
        }
        if (const int sold = seen_.foodStock[k] - now.foodStock[k]; sold > 0) {
            FoodBought += sold;
            SpentAtStores += sold * Stores[k]->FoodCost;
        }
    }
    // Only rises are added, so a count that drops back takes nothing from the hunt's total. This
    // comes before the check for the hunt's end, so crystals gained in its last frame are in its
    // token.
    if (now.crystals > seen_.crystals) crystalsThisHunt_ += now.crystals - seen_.crystals;
    if (seen_.asteroidsRunning && !now.asteroidsRunning) Append('a', Asteroids->TimesthatgotHit);
    if (seen_.huntRunning && !now.huntRunning) {
        Append('h', crystalsThisHunt_);
        crystalsThisHunt_ = 0;
    }
    if (seen_.droneRunning && !now.droneRunning) Append('d', Drone->Won ? 1 : 0);
}

void VoyageLog::NoteMeetings() {
    // The cap keeps k at 30 or less, so 1 << k stays a positive int; all 31 bits set make
    // 2147483647, the upper bound saved for both masks.
    for (std::size_t k = 0; k < EventPopups.size() && k < kMostMeetings; ++k)
        if (EventPopups[k]->enabled) EventsSeen |= 1 << k;
    for (std::size_t k = 0; k < TalkPages.size() && k < kMostMeetings; ++k)
        if (TalkPages[k]->activeSelf()) TalkedTo |= 1 << k;
    // The test for -1 keeps the hop of the first frame that saw the death; later travels do not
    // move it.
    if (ShipmatesStats1::Dead && FirstDiedAtHop < 0) FirstDiedAtHop = Map->Planetpopup;
    if (ShipmatesStats2::Dead && SecondDiedAtHop < 0) SecondDiedAtHop = Map->Planetpopup;
}

void VoyageLog::LateUpdate() {
    if (Ended) return;
    // The voyage being put back is not yet the voyage: what changes while it
    // is (stocks put back, a pop-up shown again) is no purchase or meeting.
    if (VoyageFile::resuming) {
        // Drops the old look, so the first frame after the voyage is put back only sets a new
        // starting point.
        looked_ = false;
        return;
    }
    if (engine::Time::timeScale > 0.0f) Seconds += engine::Time::unscaledDeltaTime;
    const Look now = LookNow();
    if (looked_) Count(now);
    seen_ = now;
    looked_ = true;
    NoteMeetings();
    // Comes last, so that purchases, results and deaths seen in this same frame are in the
    // summary. With both screens enabled the voyage counts as lost.
    if (Lose->enabled || Arrival->enabled) End(!Lose->enabled);
}

std::vector<MiniGameResult> VoyageLog::GamesPlayed() {
    // The log is read back from a file: anything but "<letter><digits>" is skipped.
    std::vector<MiniGameResult> games;
    std::size_t at = 0;
    while (at < Games.size()) {
        std::size_t end = Games.find(',', at);
        if (end == std::string::npos) end = Games.size();
        const std::string token = Games.substr(at, end - at);
        at = end + 1;
        // At most four digits follow the letter, so std::stoi gets no more than 9999 and cannot
        // overflow. The cap then brings "h5000" down to 1000, the most VoyageSummary::FromJson
        // accepts.
        if (token.size() < 2 || token.size() > 5) continue;
        bool digits = true;
        for (std::size_t k = 1; k < token.size(); ++k)
            digits = digits && std::isdigit(static_cast<unsigned char>(token[k]));
        if (!digits) continue;
        const int value = std::min(std::stoi(token.substr(1)), 1000);
        if (token[0] == 'a') games.push_back({MiniGameResult::Game::Asteroids, value});
        else if (token[0] == 'h') games.push_back({MiniGameResult::Game::Hunting, value});
        else if (token[0] == 'd') games.push_back({MiniGameResult::Game::Drone, value > 0 ? 1 : 0});
    }
    return games;
}

VoyageSummary VoyageLog::Summary(bool won) const {
    VoyageSummary s;
    // Has to come out the same when a voyage is continued, because VoyageRecord::Add replaces by
    // id.
    s.id = VoyageFile::Hex(VoyageFile::randomAtStart) + "-" + std::to_string(static_cast<std::int64_t>(Began));
    s.won = won;
    s.hops = Map->Planetpopup;
    s.hopsInAll = static_cast<int>(Map->Spawnpoints.size());
    s.seconds = Seconds;
    s.fuelBought = FuelBought;
    s.foodBought = FoodBought;
    s.spentAtStores = SpentAtStores;
    s.moneyLeft = ShipStats::currency;
    s.eventsMet = std::popcount(static_cast<unsigned>(EventsSeen));
    s.peopleMet = std::popcount(static_cast<unsigned>(TalkedTo));
    s.games = GamesPlayed();
    // FromJson refuses a negative hop, so the -1 of a living shipmate is written as 0.
    s.crew = {{FirstShipmate->Shipmatename1, !ShipmatesStats1::Dead, ShipmatesStats1::IsSick(),
               std::max(0, FirstDiedAtHop)},
              {SecondShipmate->Shipmatename2, !ShipmatesStats2::Dead, ShipmatesStats2::IsSick(),
               std::max(0, SecondDiedAtHop)}};
    s.difficulty = Difficulty::Name(Difficulty::Current());
    s.endedAt = static_cast<std::int64_t>(std::time(nullptr));
    // Goes last: the score is worked out from fields set above, the difficulty among them.
    s.score = VoyageScore::Of(s);
    return s;
}

void VoyageLog::End(bool won) {
    // Makes LateUpdate return early from the next frame on, so the voyage is not added again while
    // its end screen stays up.
    Ended = true;
    VoyageRecord::Add(Summary(won));
    VoyageFile::Remove();
}

}  // namespace starhop
