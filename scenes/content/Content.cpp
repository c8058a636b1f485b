// The planets' stores and the stars over them, the asteroid field's verdicts, the shipmates'
// conditions and the credits.
#include "scenes/content/Content.h"

#include <array>

namespace starhop::content {

const std::vector<PlanetStop>& PlanetStops() {
    // Prices follow the encounters' stories: the ghost's honesty box is cheap,
    // the greenhouse sells food for little, the ruined shopkeeper gives his
    // stock away, and the owner with the shotgun keeps his word on fuel.
    static const std::vector<PlanetStop> stops = {
        {Encounter::Depot, 4, 3, 10, 26, 5, 21, -1},
        {Encounter::Family, 3, 4, 10, 31, 5, 21, -1},
        {Encounter::Raided, 3, 1, 10, 26, 15, 31, 0},
        {Encounter::Ghost, 3, 3, 5, 16, 5, 16, -1},
        {Encounter::Greenhouse, 2, 5, 15, 31, 5, 16, 1},
        {Encounter::Pirates, 5, 4, 10, 26, 10, 26, -1},
        {Encounter::Depot, 4, 3, 10, 26, 5, 21, -1},
        {Encounter::Ruined, 2, 2, 0, 5, 0, 5, 2},
        {Encounter::Shotgun, 3, 3, 0, 5, 15, 31, -1},
    };
    return stops;
}

const engine::Array<std::string>& StarAdjectives() {
    static const engine::Array<std::string> adjectives = {"dim", "faint", "few", "far apart", "cold", "pale",
                                                          "restless", "red", "young", "fading"};
    return adjectives;
}

std::string DepotName(int hop) {
    static const std::array<const char*, 3> names = {"Kepler Waystation Supply Depot", "Halvard Ring Supply Depot",
                                                     "Last Light Supply Depot"};
    return names[static_cast<std::size_t>(hop) % names.size()];
}

std::string DepotDescription(int hop) {
    static const std::array<const char*, 3> descriptions = {
        "A robot clerk hums behind thick glass. Fuel and rations, cash only, no haggling.",
        "The depot is a ring of tanks around a tiny office. A sign says the prices change with the tides.",
        "A lonely depot at the edge of the charted lanes. The clerk says you are the first ship this month."};
    return descriptions[static_cast<std::size_t>(hop) % descriptions.size()];
}

const AsteroidOutcomes& AsteroidOutcomeTexts() {
    static const AsteroidOutcomes texts = {
        "Not a scratch! The crew cheers and the hull still gleams.",
        "A few knocks on the hull. Patching them costs some fuel.",
        "The cargo bay took hits and part of the food is spoiled.",
        "A fuel line cracked under the pounding. The tanks bled.",
        "The cabin lost pressure for a moment. Fuel is gone and both shipmates feel awful.",
        "The ship is battered: fuel lines, pantry and nerves all took a beating.",
    };
    return texts;
}

const ConditionTexts& ShipmateConditions() {
    static const ConditionTexts texts = {"In good health", "Hungry but coping", "Sick", "Dead"};
    return texts;
}

const LoseTexts& LoseReasons() {
    static const LoseTexts texts = {
        "The tanks ran dry: the ship drifts, out of fuel, far from the next planet.",
        "Both shipmates died: there is no one left aboard to fly.",
        "The tanks ran dry, and both shipmates died: no one is left to fly an empty ship.",
    };
    return texts;
}

const std::vector<std::string>& Credits() {
    static const std::vector<std::string> lines = {
        "STARHOP",
        "A voyage across ten planets, one hop at a time.",
        "Game design, code and words: the Starhop team",
        "Planets: grown from layered simplex noise on a cube-sphere",
        "Music: composed by our own synthesiser when the game starts",
        "Font: DejaVu Sans",
        "Built with SDL2, OpenGL, GLM, nlohmann-json and stb",
        "Thank you for flying with us.",
    };
    return lines;
}

}  // namespace starhop::content
