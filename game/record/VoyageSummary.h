#pragma once
// What a finished voyage comes to: the numbers the summary screen shows and
// the record of voyages keeps. Written to and read from JSON; a value read
// back is outside input and is checked before it is believed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace starhop {

struct MiniGameResult {
    enum class Game { Asteroids, Hunting, Drone };
    Game game = Game::Asteroids;
    int value = 0;  // hits taken; crystals gathered; 1 for a drone downed, 0 for one that got away

    bool operator==(const MiniGameResult&) const = default;
};

struct ShipmateFate {
    std::string name;
    bool alive = true;
    bool sick = false;     // at the end
    int diedAtHop = 0;     // travels made when the shipmate died; only when !alive

    bool operator==(const ShipmateFate&) const = default;
};

struct VoyageSummary {
    std::string id;              // one voyage, however often it was continued
    bool won = false;
    int hops = 0;                // travels made
    int hopsInAll = 0;           // travels a voyage has
    double seconds = 0.0;        // played, not counting the pause
    int fuelBought = 0;          // store units (10 points of the tank each)
    int foodBought = 0;
    int spentAtStores = 0;       // dollars
    int moneyLeft = 0;
    int eventsMet = 0;           // story events met in space
    int peopleMet = 0;           // shop-keepers talked to
    std::vector<MiniGameResult> games;
    std::vector<ShipmateFate> crew;  // two
    std::string difficulty = "Standard";
    std::int64_t endedAt = 0;    // seconds since 1970, UTC
    int score = 0;

    bool operator==(const VoyageSummary&) const = default;

    nlohmann::json ToJson() const;
    // Nothing, and `problem` set, when `json` is not a summary this game wrote.
    static std::optional<VoyageSummary> FromJson(const nlohmann::json& json, std::string& problem);

    // "2026-12-26", in UTC.
    std::string Date() const;
    // "Ada Quill and Bo Reyes".
    std::string CrewNames() const;
};

const char* GameName(MiniGameResult::Game game);

}  // namespace starhop
