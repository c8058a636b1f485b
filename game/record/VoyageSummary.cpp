/*
 * Turns a finished voyage into JSON and back, and gives its date and crew as text. FromJson passes
 * the plain fields through Take, which checks type and range and keeps the first problem, then
 * compares fields with each other and goes through the games and the crew. One bad value refuses
 * the whole voyage, so a caller gets a complete summary or none. ToJson and FromJson share their
 * key names and have to change together.
 */
#include "game/record/VoyageSummary.h"

#include <cmath>
#include <ctime>
#include <type_traits>

#include "game/voyage/Difficulty.h"

namespace starhop {

using nlohmann::json;

namespace {

// In the order of MiniGameResult::Game, as GameName indexes by the enum and FromJson casts the
// index back. These words are in written files, so changing one makes records that hold it fail to
// read.
constexpr const char* kGames[] = {"asteroids", "hunting", "drone"};
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kMostGames = 100;
constexpr std::int64_t kLatestTime = 253402300799;  // the last second of the year 9999

// Reads one field, checked: a missing field, a wrong type or a value out of
// [low, high] sets `problem` and leaves `out` alone.
template <class T>
void Take(const json& from, const char* key, T& out, double low, double high, std::string& problem) {
    // The first problem stands and later calls do nothing, so a run of Takes needs one check at
    // its end.
    if (!problem.empty()) return;
    if (!from.contains(key)) {
        problem = std::string(key) + " is missing";
        return;
    }
    const json& v = from.at(key);
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) problem = std::string(key) + " is not true or false";
        else out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // For a text, high is the greatest length in bytes and low is unused.
        if (!v.is_string() || v.get_ref<const std::string&>().size() > high)
            problem = std::string(key) + " is not a short text";
        else out = v.get<std::string>();
    } else {
        const bool whole = std::is_integral_v<T>;
        // The range is checked before the cast, since converting a double that does not fit the
        // target type is undefined. For a whole-number field 3.0 passes and 3.5 is refused.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < low || v.get<double>() > high ||
            (whole && v.get<double>() != std::floor(v.get<double>())))
            problem = std::string(key) + " is out of range";
        else out = static_cast<T>(v.get<double>());
    }
}

}  // namespace

const char* GameName(MiniGameResult::Game game) { return kGames[static_cast<int>(game)]; }

json VoyageSummary::ToJson() const {
    json gameList = json::array();
    for (const MiniGameResult& result : games)
        gameList.push_back({{"game", GameName(result.game)}, {"value", result.value}});
    json crewList = json::array();
    for (const ShipmateFate& mate : crew)
        crewList.push_back({{"name", mate.name}, {"alive", mate.alive}, {"sick", mate.sick}, {"diedAtHop", mate.diedAtHop}});
    return {{"id", id},
            {"won", won},
            {"hops", hops},
            {"hopsInAll", hopsInAll},
            {"seconds", seconds},
            {"fuelBought", fuelBought},
            {"foodBought", foodBought},
            {"spentAtStores", spentAtStores},
            {"moneyLeft", moneyLeft},
            {"eventsMet", eventsMet},
            {"peopleMet", peopleMet},
            {"games", gameList},
            {"crew", crewList},
            {"difficulty", difficulty},
            {"endedAt", endedAt},
            {"score", score}};
}

std::optional<VoyageSummary> VoyageSummary::FromJson(const json& from, std::string& problem) {
    // Has to be emptied first, or Take would skip the fields because of an old problem.
    problem.clear();
    if (!from.is_object()) {
        problem = "a voyage is not an object";
        return std::nullopt;
    }
    VoyageSummary s;
    Take(from, "id", s.id, 0, 64, problem);
    Take(from, "won", s.won, 0, 0, problem);
    Take(from, "hops", s.hops, 0, 1000, problem);
    Take(from, "hopsInAll", s.hopsInAll, 0, 1000, problem);
    Take(from, "seconds", s.seconds, 0, 1e9, problem);
    Take(from, "fuelBought", s.fuelBought, 0, 1e6, problem);
    Take(from, "foodBought", s.foodBought, 0, 1e6, problem);
    Take(from, "spentAtStores", s.spentAtStores, 0, 1e9, problem);
    // Money may be below zero; the score then counts it as none.
    Take(from, "moneyLeft", s.moneyLeft, -1e9, 1e9, problem);
    Take(from, "eventsMet", s.eventsMet, 0, 1000, problem);
    Take(from, "peopleMet", s.peopleMet, 0, 1000, problem);
    Take(from, "difficulty", s.difficulty, 0, 20, problem);
    // The bound keeps the year to four digits, so Date's ten characters and closing zero fit its
    // 16-byte buffer.
    Take(from, "endedAt", s.endedAt, 0, static_cast<double>(kLatestTime), problem);
    Take(from, "score", s.score, 0, 1e9, problem);
    if (!problem.empty()) return std::nullopt;
    // These checks weigh values already read, so they wait until the fields have passed: 11 hops
    // of 10 is refused though both numbers are in range.
    if (s.hops > s.hopsInAll) problem = "more hops were made than a voyage has";
    else if (!Difficulty::FromName(s.difficulty))
        problem = "its difficulty is not one of the game's";
    if (!problem.empty()) return std::nullopt;

    if (!from.contains("games") || !from.at("games").is_array() || from.at("games").size() > kMostGames) {
        problem = "games is not a list of results";
        return std::nullopt;
    }
    for (const json& entry : from.at("games")) {
        std::string name;
        MiniGameResult result;
        // With the problem set here, both Takes below return at once and this message is the one
        // reported.
        if (!entry.is_object()) problem = "a game's result is not an object";
        Take(entry, "game", name, 0, 20, problem);
        Take(entry, "value", result.value, 0, 1000, problem);
        if (!problem.empty()) return std::nullopt;
        bool known = false;
        // Turns the name back into the enum by its place: "hunting" is at 1, which is
        // Game::Hunting.
        for (int k = 0; k < 3; ++k)
            if (name == kGames[k]) {
                result.game = static_cast<MiniGameResult::Game>(k);
                known = true;
            }
        if (!known) {
            problem = "a game's result names no game of ours";
            return std::nullopt;
        }
        s.games.push_back(result);
    }

    if (!from.contains("crew") || !from.at("crew").is_array() || from.at("crew").size() != 2) {
        problem = "crew is not two shipmates";
        return std::nullopt;
    }
    for (const json& entry : from.at("crew")) {
        ShipmateFate mate;
        if (!entry.is_object()) problem = "a shipmate is not an object";
        Take(entry, "name", mate.name, 0, kLongestName, problem);
        Take(entry, "alive", mate.alive, 0, 0, problem);
        Take(entry, "sick", mate.sick, 0, 0, problem);
        Take(entry, "diedAtHop", mate.diedAtHop, 0, 1000, problem);
        if (!problem.empty()) return std::nullopt;
        s.crew.push_back(mate);
    }
    return s;
}

std::string VoyageSummary::Date() const {
    const std::time_t when = static_cast<std::time_t>(endedAt);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

std::string VoyageSummary::CrewNames() const {
    // A summary that was not filled in has no crew, and indexing it would be out of bounds.
    if (crew.size() != 2) return "";
    return crew[0].name + " and " + crew[1].name;
}

}  // namespace starhop
