/*
 * Turns the figures of a voyage into short English text for a summary. SummaryLines lays the rows
 * out in a fixed order and leaves the wording of games, shipmates, times and money to the helpers
 * above it. Everything is worked out from the arguments alone, so no call depends on an earlier
 * one.
 */
#include "game/record/SummaryText.h"

#include <cmath>
#include <cstdio>

namespace starhop {

namespace {

std::string Plural(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The results of one game, in the order played, then what they count
// ("2, 5 hits"); `none` when it was not played.
std::string Results(const VoyageSummary& voyage, MiniGameResult::Game game, const std::string& one,
                    const std::string& many, const std::string& none) {
    // An empty text can't stand for "not played" and a score of 0 must still show, so games are
    // counted: one game of 0 reads "0 hits", no game gives `none`.
    std::string text;
    int count = 0, last = 0;
    for (const MiniGameResult& result : voyage.games) {
        if (result.game != game) continue;
        text += (count++ ? ", " : "") + std::to_string(result.value);
        last = result.value;
    }
    if (count == 0) return none;
    // The singular needs a single game with a result of 1; two such games read "1, 1 hits".
    return text + " " + (count == 1 && last == 1 ? one : many);
}

std::string Drones(const VoyageSummary& voyage) {
    std::string text;
    for (const MiniGameResult& result : voyage.games)
        if (result.game == MiniGameResult::Game::Drone)
            text += (text.empty() ? "" : ", ") + std::string(result.value > 0 ? "downed" : "got away");
    return text.empty() ? "none met" : text;
}

// Death is tested first, so the sick flag of a dead shipmate is ignored.
std::string Fate(const ShipmateFate& mate) {
    if (!mate.alive) return "died at hop " + std::to_string(mate.diedAtHop);
    return mate.sick ? "aboard, sick" : "aboard, well";
}

}  // namespace

std::string TimeTaken(double seconds) {
    // Negative, NaN and infinite times count as 0, since llround has no defined result for the
    // last two. Rounding comes before the split into units, so 59.6 reads "1 min 00 s" and not "60
    // s".
    const long long whole = seconds > 0 && std::isfinite(seconds) ? std::llround(seconds) : 0;
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld h %02lld min", whole / 3600, whole % 3600 / 60);
    else if (whole >= 60)
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld s", whole);
    return text;
}

std::string Thousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted comma never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at 0 keeps a comma from leading 123456, and
    // the sign is put back afterwards so that it isn't counted as a digit.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (value < 0 ? "-" : "") + digits;
}

std::vector<SummaryLine> SummaryLines(const VoyageSummary& voyage) {
    // Each unit bought shows as 10 percent: 3 gives "3 units (+30%)".
    auto units = [](int count) { return count == 0 ? std::string("none") : Plural(count, "unit", "units") + " (+" +
                                                                           std::to_string(10 * count) + "%)"; };
    std::vector<SummaryLine> lines = {
        {"Hops", "Hops made", std::to_string(voyage.hops) + " of " + std::to_string(voyage.hopsInAll)},
        {"Time", "Time taken", TimeTaken(voyage.seconds)},
        {"Fuel", "Fuel bought", units(voyage.fuelBought)},
        {"Food", "Food bought", units(voyage.foodBought)},
        {"Spent", "Spent at stores", "$" + Thousands(voyage.spentAtStores)},
        {"Money", "Money left", "$" + Thousands(voyage.moneyLeft)},
        {"Events", "Events met", std::to_string(voyage.eventsMet)},
        {"People", "Shop-keepers", std::to_string(voyage.peopleMet) + " talked to"},
        {"Asteroids", "Asteroid field", Results(voyage, MiniGameResult::Game::Asteroids, "hit", "hits", "not flown")},
        {"Hunting", "Hunting", Results(voyage, MiniGameResult::Game::Hunting, "crystal", "crystals", "no hunt")},
        {"Drone", "Drone", Drones(voyage)},
    };
    const char* keys[] = {"First Shipmate", "Second Shipmate"};
    // The bound of 2 matches the keys array; a smaller crew simply gives fewer rows.
    for (std::size_t k = 0; k < voyage.crew.size() && k < 2; ++k)
        lines.push_back({keys[k], voyage.crew[k].name, Fate(voyage.crew[k])});
    lines.push_back({"Difficulty", "Difficulty", voyage.difficulty});
    return lines;
}

std::string Outcome(const VoyageSummary& voyage) {
    return voyage.won ? "Won" : "Lost at hop " + std::to_string(voyage.hops);
}

}  // namespace starhop
