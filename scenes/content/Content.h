#pragma once
// What the voyage says and sells: the story events met between planets, the
// asteroid field's outcome texts, the shipmates' condition texts, every
// planet's store, and the credits.
#include <string>
#include <vector>

#include "engine/core/Array.h"

namespace starhop::content {

// Drone: a drone fight in the ship view itself (DroneEncounter.cpp).
enum class MiniGame { None, Asteroids, Hunting, Drone };

struct StoryEvent {
    std::string title;
    std::string story;
    int lostFuel = 0;   // percent points; negative gives
    int lostFood = 0;
    int lostMoney = 0;  // dollars; negative gives
    MiniGame game = MiniGame::None;
    std::string accept;   // the button that takes the event
    std::string decline;  // empty: the event cannot be declined
    std::string person;   // the role of the one met, named at random; empty: no one
};

// The events met in open space, one before each planet, in voyage order.
const std::vector<StoryEvent>& SpaceEvents();
// The hunting trips offered on some planets; index by PlanetStop::huntingTrip.
const std::vector<StoryEvent>& HuntingTrips();

// Which encounter screen greets the player at a planet's store.
enum class Encounter { Depot, Raided, Family, Ghost, Greenhouse, Pirates, Ruined, Shotgun };

struct PlanetStop {
    Encounter encounter = Encounter::Depot;
    int fuelStock = 0, foodStock = 0;  // units of 10 percent points
    int minFuelPrice = 0, maxFuelPrice = 0;  // dollars a unit, the maximum excluded
    int minFoodPrice = 0, maxFoodPrice = 0;
    int huntingTrip = -1;  // an entry of HuntingTrips(), or none
};

// One entry per hop, in voyage order.
const std::vector<PlanetStop>& PlanetStops();
// The plain supply depots' greeting (they have no owner to talk to).
std::string DepotName(int hop);
std::string DepotDescription(int hop);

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
