// What the map's planets hold and the stars over them, the asteroid field's verdicts, the shipmates'
// conditions and the credits.
#include "scenes/content/Content.h"

#include <array>

namespace starhop::content {

// Hops count from one, so hop 1 meets the Family and hop 7 the Shotgun; hop 8 starts the round
// again, and a voyage's tenth hop lands on index 9 % 7 = 2, the Ghost. Zero and negative hops are
// treated as hop 1, which also keeps the cast to an unsigned index from wrapping. The order here
// is the order of meeting and is independent of the enum's.
Encounter TraderAt(int hop) {
    static const std::array<Encounter, 7> order = {Encounter::Family, Encounter::Raided, Encounter::Ghost,
                                                   Encounter::Greenhouse, Encounter::Pirates, Encounter::Ruined,
                                                   Encounter::Shotgun};
    return order[static_cast<std::size_t>(hop > 0 ? hop - 1 : 0) % order.size()];
}

const std::vector<PlanetTerms>& MapPlanets() {
    using Kind = PlanetTerms::Kind;
    // The size is written out, so a name taken away without lowering it would leave a null pointer
    // at the end that the loop below still passes on.
    static const std::array<const char*, 36> names = {
        "Vesta",   "Ormond", "Kiruna", "Tamsin",  "Halcyon", "Brisk",  "Quell",   "Marrow", "Ostra",
        "Pell",    "Caddis", "Ysolde", "Gantry",  "Fenwick", "Luma",   "Sorrel",  "Dunmore", "Keel",
        "Aster",   "Hobb",   "Ivory",  "Nadir",   "Petra",   "Rook",   "Selkie",  "Thule",  "Umber",
        "Wicker",  "Zephyr", "Carrow", "Elm",     "Gilder",  "Juno",   "Mossby",  "Tarn",   "Vireo"};
    // Per kind three variants, so that two planets of one kind still differ:
    // cheap fuel, cheap food, or both middling. Stock first, then the price
    // bounds of fuel and of food. Depots are fair and well stocked; the
    // shop-keepers sell food cheap; hunting grounds keep little and charge
    // for it, since the plain pays in crystals; the dangers sell a lot for
    // little, behind a hazard.
    struct Variant {
        int fuel, food, minFuel, maxFuel, minFood, maxFood;
    };
    // The outer index is the numeric value of PlanetTerms::Kind, so the rows must stay in that
    // enum's order. In the depot row the first variant has the lower food prices and the second
    // the lower fuel prices.
    static const std::array<std::array<Variant, 3>, 4> variants = {{
        {{{4, 3, 10, 26, 5, 21}, {4, 3, 5, 21, 10, 26}, {4, 4, 15, 26, 5, 16}}},
        {{{3, 4, 10, 31, 5, 16}, {3, 4, 10, 26, 5, 21}, {3, 4, 5, 21, 10, 26}}},
        {{{3, 2, 15, 31, 10, 26}, {3, 2, 10, 26, 15, 31}, {3, 2, 15, 26, 10, 21}}},
        {{{5, 5, 5, 16, 5, 11}, {5, 5, 0, 11, 5, 16}, {5, 5, 5, 11, 0, 11}}},
    }};
    static const std::vector<PlanetTerms> planets = [] {
        std::vector<PlanetTerms> list;
        for (std::size_t k = 0; k < names.size(); ++k) {
            // The kind changes with each name and the variant after every four, so the twelve
            // pairings come round three times in 36 names. Keel, at k = 17, gets kind 17 % 4 = 1
            // and variant (17 / 4) % 3 = 1: stock 3 and 4, fuel 10 to 26, food 5 to 21. Inserting
            // a name in the middle shifts the kind of all the names after it.
            const Variant& v = variants[k % 4][(k / 4) % 3];
            list.push_back({names[k], static_cast<Kind>(k % 4), v.fuel, v.food, v.minFuel, v.maxFuel, v.minFood,
                            v.maxFood});
        }
        return list;
    }();
    return planets;
}

// One entry for each kind value 0 to 3 that MapPlanets gives out. Dropping or reordering an entry
// would put a title on the wrong kind of store; KindDescriptions has to keep the same order.
const std::vector<std::string>& KindTitles() {
    static const std::vector<std::string> titles = {"Supply Depot", "", "Hunting Lodge", "Free Port"};
    return titles;
}

const std::vector<std::string>& KindDescriptions() {
    static const std::vector<std::string> descriptions = {
        "A robot clerk hums behind thick glass. Fuel and rations, cash only, no haggling.",
        "",
        "A shack at the edge of a crystal plain. The lodge keeps a little fuel and less food: most who land here "
        "hunt for their supper.",
        "Nobody polices this port, so nobody taxes it either. Whoever made it through the approach trades cheap.",
    };
    return descriptions;
}

const engine::Array<std::string>& StarAdjectives() {
    static const engine::Array<std::string> adjectives = {"dim", "faint", "few", "far apart", "cold", "pale",
                                                          "restless", "red", "young", "fading"};
    return adjectives;
}

// The texts fill the struct by position: zero, one, four, seven, nine, ten. All are strings, so
// two swapped lines would still compile and show the wrong verdict.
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

// Also filled by position; the member called fine holds the hungry text, not the healthy one.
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

// The words are fixed: "ten planets" repeats tuning::kHops and has to be edited by hand if that
// number changes.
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
