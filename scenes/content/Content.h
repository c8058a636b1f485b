#pragma once
// What the voyage says and sells: the story events met between planets, what
// the map's planets hold, the asteroid field's outcome texts, the shipmates'
// condition texts, and the credits.
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "game/starmap/PlanetProfile.h"
#include "game/voyage/EventCard.h"

namespace starhop::content {

using StoryEvent = EventCard;
using MiniGame = EventCard::Game;

// The space events a leg may meet: calm ones, and the hazards met on the way
// into a danger planet. The voyage shuffles each deck.
const std::vector<StoryEvent>& CalmEvents();
const std::vector<StoryEvent>& HazardEvents();
// The hunting trip offered at the hunting grounds.
const std::vector<StoryEvent>& HuntingTrips();

// Which encounter screen a planet's shop-keeper is, by hop.
enum class Encounter { Raided, Family, Ghost, Greenhouse, Pirates, Ruined, Shotgun };
Encounter TraderAt(int hop);

// What the planets of the map hold: one profile a pool planet, so that every
// voyage's shuffle puts other planets, and other kinds of stop, in each row.
const std::vector<PlanetTerms>& MapPlanets();
// What a store that is not a shop-keeper's calls itself after its planet's
// name, and what it says of itself; by PlanetTerms::Kind.
const std::vector<std::string>& KindTitles();
const std::vector<std::string>& KindDescriptions();

struct AsteroidOutcomes {
    std::string zero, one, four, seven, nine, ten;
};
const AsteroidOutcomes& AsteroidOutcomeTexts();

struct ConditionTexts {
    std::string healthy, fine, sick, dead;
};
const ConditionTexts& ShipmateConditions();

// Why a voyage was lost, as the lose screen says it.
struct LoseTexts {
    std::string noFuel, noCrew, both;
};
const LoseTexts& LoseReasons();

// What the stars are like over a planet, for the map's planet descriptions.
const engine::Array<std::string>& StarAdjectives();

// The credits, one paragraph an entry.
const std::vector<std::string>& Credits();

}  // namespace starhop::content
