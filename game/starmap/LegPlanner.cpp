/*
 * Deals one leg of the voyage for each travel the map has counted. Update compares Planned with
 * the map's Planetpopup, finds the planet under the selection arrow through Chosen, notes its
 * index in Route and passes the leg and the planet's terms to Plan, which deals the event and sets
 * up the store. Start shuffles both decks and has to run first, since Plan deals no event while an
 * order is empty. Saving keeps the two orders and Route, and loading has Replay run the same Plan
 * over them.
 */
#include "game/starmap/LegPlanner.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Random.h"
#include "engine/world/SavedFields.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/Transform.h"

namespace starhop {

STARHOP_FIELD(LegPlanner, Planned);
STARHOP_FIELD(LegPlanner, CalmDealt);
STARHOP_FIELD(LegPlanner, HazardDealt);

namespace {

// A uniform shuffle of 0..count-1 from the game's one generator.
std::vector<int> Shuffled(std::size_t count) {
    std::vector<int> order(count);
    for (std::size_t k = 0; k < count; ++k) order[k] = static_cast<int>(k);
    // Fisher-Yates from the top: with three cards, slot 2 is swapped with one of 0 to 2, then slot
    // 1 with one of 0 to 1. The draw has to stay below k, so this counts on Range leaving out its
    // upper bound.
    for (std::size_t k = count; k > 1; --k)
        std::swap(order[k - 1], order[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(k)))]);
    return order;
}

// Whether `order` holds each of 0..count-1 once, as a shuffle does.
bool IsShuffleOf(const engine::SavedValue& order, std::size_t count) {
    if (!order.is_array() || order.size() != count) return false;
    // With the length already right, an in-range list without repeats must hold every index. For
    // three cards, 0, 2, 2 fails on the second 2 and 0, 1, 3 fails on the range.
    std::vector<bool> seen(count, false);
    for (const engine::SavedValue& k : order) {
        if (!k.is_number_integer() || k.get<std::int64_t>() < 0 || k.get<std::int64_t>() >= static_cast<std::int64_t>(count))
            return false;
        const auto at = static_cast<std::size_t>(k.get<std::int64_t>());
        if (seen[at]) return false;
        seen[at] = true;
    }
    return true;
}

// Rounds to the nearest whole price, halves away from zero: 5 at a scale of 1.5 is 7.5 and gives
// 8, where a plain cast would give 7.
int Scaled(int price, float scale) { return static_cast<int>(std::lround(static_cast<float>(price) * scale)); }

}  // namespace

// The voyage's shuffles and the planet each dealt leg was dealt from. The
// rest (the events on the pages, the stores' bounds, names and switches, the
// counts dealt) follows from them, and is dealt again on loading. A store's
// stock and prices are its own saved fields, put back over what dealing sets.
[[maybe_unused]] static const bool starhop_save_LegPlanner_legs = engine::SavedFields::Add(
    {"LegPlanner.legs",
     [] {
         engine::SavedValue all = engine::SavedValue::object();
         engine::SavedFields::ForEachCarrier<LegPlanner>([&](const std::string& name, LegPlanner& legs) {
             all[name] = {{"calm", legs.CalmOrder}, {"hazard", legs.HazardOrder}, {"route", legs.Route}};
         });
         return all;
     },
     [](const engine::SavedValue& v) -> std::string {
         if (!v.is_object()) return "is not an object of names";
         std::string problem;
         // Each carrier has to be found in v by its name, so equal counts at the end mean that v
         // names nothing else.
         std::size_t present = 0;
         engine::SavedFields::ForEachCarrier<LegPlanner>([&](const std::string& name, LegPlanner& legs) {
             ++present;
             if (!problem.empty()) return;
             const engine::SavedValue* m = v.contains(name) ? &v.at(name) : nullptr;
             if (!m || !m->is_object() || !m->contains("calm") || !m->contains("hazard") || !m->contains("route")) {
                 problem = name + " is not a voyage's legs";
             } else if (!IsShuffleOf(m->at("calm"), legs.Calm.size()) || !IsShuffleOf(m->at("hazard"), legs.Hazard.size())) {
                 problem = name + " has a deck that is not a shuffle of its cards";
             } else if (!m->at("route").is_array() || m->at("route").size() > legs.Legs.size()) {
                 problem = name + " has dealt more legs than the voyage has";
             } else {
                 for (const engine::SavedValue& k : m->at("route"))
                     if (!k.is_number_integer() || k.get<std::int64_t>() < 0 ||
                         k.get<std::int64_t>() >= static_cast<std::int64_t>(legs.Planets.size()) ||
                         !legs.Planets.at(static_cast<std::size_t>(k.get<std::int64_t>())))
                         problem = name + " deals a leg from a planet that is not on the map: " + k.dump();
             }
         });
         if (problem.empty() && v.size() != present) problem = "names an object that is not there";
         return problem;
     },
     [](const engine::SavedValue& v) {
         engine::SavedFields::ForEachCarrier<LegPlanner>([&](const std::string& name, LegPlanner& legs) {
             const engine::SavedValue& m = v.at(name);
             const auto route = m.at("route").get<std::vector<int>>();
             const auto calm = m.at("calm").get<std::vector<int>>();
             const auto hazard = m.at("hazard").get<std::vector<int>>();
             // Loaded twice on Continue: the second time finds the legs dealt
             // and leaves the stores' saved stock as the first put it back.
             if (route != legs.Route || calm != legs.CalmOrder || hazard != legs.HazardOrder)
                 legs.Replay(route, calm, hazard);
         });
     }});

// The counts go back to zero so that the first leg gets the first card of its deck again. Planned
// ends at the number of legs dealt, so Update does not deal them anew for travels the map has
// already counted. The route passed in must not be Route itself, which is emptied before the loop
// reads it.
void LegPlanner::Replay(const std::vector<int>& route, const std::vector<int>& calm, const std::vector<int>& hazard) {
    CalmOrder = calm;
    HazardOrder = hazard;
    CalmDealt = HazardDealt = 0;
    Planned = 0;
    Route.clear();
    for (int k : route) {
        // Stops at a bad entry instead of skipping it, since entry n belongs to leg n and a gap
        // would move the later planets to the wrong legs.
        if (Planned >= static_cast<int>(Legs.size()) || k < 0 || static_cast<std::size_t>(k) >= Planets.size() ||
            !Planets.at(static_cast<std::size_t>(k)))
            return;
        Route.push_back(k);
        Plan(Legs[static_cast<std::size_t>(Planned)], Planets.at(static_cast<std::size_t>(k))->Terms);
        ++Planned;
    }
}

void LegPlanner::Start() {
    // Both shuffles draw from one generator, so swapping these two lines would change the decks a
    // seed gives.
    CalmOrder = Shuffled(Calm.size());
    HazardOrder = Shuffled(Hazard.size());
}

const PlanetProfile* LegPlanner::Chosen() const {
    if (!Map || !Map->ArrowSprite) return nullptr;
    const engine::Vector3 at = Map->ArrowSprite->transform().position();
    // Exact equality works because the map's ArrowMovement copies the planet's position to the
    // arrow. Of two planets at one spot, the first in Planets is returned.
    for (const engine::Ref<PlanetProfile>& planet : Planets)
        if (planet && planet->transform().position() == at) return planet.get();
    return nullptr;
}

void LegPlanner::Update() {
    // A travel moves the selection's planet into the current one within the
    // frame of the press, before anything can move the selection again.
    while (Planned < Map->Planetpopup && Planned < static_cast<int>(Legs.size())) {
        const PlanetProfile* chosen = Chosen();
        // Planned stays as it was, so the leg is tried again next frame.
        if (!chosen) return;
        for (std::size_t k = 0; k < Planets.size(); ++k)
            if (Planets.at(k).get() == chosen) Route.push_back(static_cast<int>(k));
        Plan(Legs[static_cast<std::size_t>(Planned)], chosen->Terms);
        ++Planned;
    }
}

void LegPlanner::Plan(Leg& leg, const PlanetTerms& terms) {
    const bool danger = terms.kind == PlanetTerms::Kind::Danger;
    std::vector<EventCard>& deck = danger && !Hazard.empty() ? Hazard : Calm;
    // Picked by the deck in use and not by the danger flag, so a danger planet that falls back on
    // the calm cards also follows and advances the calm order.
    std::vector<int>& order = &deck == &Hazard ? HazardOrder : CalmOrder;
    int& dealt = &deck == &Hazard ? HazardDealt : CalmDealt;
    // The count runs on and wraps round the order: with the order 2, 0, 1 the legs get cards 2, 0,
    // 1 and then 2 again, since 3 % 3 is 0. A leg without an event uses up no card.
    if (leg.event && !deck.empty() && !order.empty())
        leg.event->Deal(deck.at(static_cast<std::size_t>(order.at(static_cast<std::size_t>(dealt++) % order.size()))));

    if (!leg.store) return;  // the arrival has no store
    Store& store = *leg.store;
    store.MaxFuel = terms.fuelStock;
    store.MaxFood = terms.foodStock;
    store.MinFuelRandom = Scaled(terms.minFuelPrice, PriceScale);
    store.MaxFuelRandom = Scaled(terms.maxFuelPrice, PriceScale);
    store.MinFoodRandom = Scaled(terms.minFoodPrice, PriceScale);
    store.MaxFoodRandom = Scaled(terms.maxFoodPrice, PriceScale);
    store.gameObject().SetActive(true);
    const bool trader = terms.kind == PlanetTerms::Kind::Trader;
    if (leg.huntOffer) leg.huntOffer->SetActive(terms.kind == PlanetTerms::Kind::Hunting);
    if (leg.talkTo) leg.talkTo->SetActive(trader);
    if (trader) return;
    const auto kind = static_cast<std::size_t>(terms.kind);
    // A kind beyond the end of a list leaves that text as it stands.
    if (leg.location && kind < KindTitles.size()) leg.location->text = terms.name + " " + KindTitles[kind];
    if (leg.description && kind < KindDescriptions.size()) leg.description->text = KindDescriptions[kind];
}

}  // namespace starhop
