#include "game/starmap/LegPlanner.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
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
    for (std::size_t k = count; k > 1; --k)
        std::swap(order[k - 1], order[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(k)))]);
    return order;
}

int Scaled(int price, float scale) { return static_cast<int>(std::lround(static_cast<float>(price) * scale)); }

}  // namespace

void LegPlanner::Start() {
    CalmOrder = Shuffled(Calm.size());
    HazardOrder = Shuffled(Hazard.size());
}

const PlanetProfile* LegPlanner::Chosen() const {
    if (!Map || !Map->ArrowSprite) return nullptr;
    const engine::Vector3 at = Map->ArrowSprite->transform().position();
    for (const engine::Ref<PlanetProfile>& planet : Planets)
        if (planet && planet->transform().position() == at) return planet.get();
    return nullptr;
}

void LegPlanner::Update() {
    // A travel moves the selection's planet into the current one within the
    // frame of the press, before anything can move the selection again.
    while (Planned < Map->Planetpopup && Planned < static_cast<int>(Legs.size())) {
        const PlanetProfile* chosen = Chosen();
        if (!chosen) return;
        Plan(Legs[static_cast<std::size_t>(Planned)], chosen->Terms);
        ++Planned;
    }
}

void LegPlanner::Plan(Leg& leg, const PlanetTerms& terms) {
    const bool danger = terms.kind == PlanetTerms::Kind::Danger;
    std::vector<EventCard>& deck = danger && !Hazard.empty() ? Hazard : Calm;
    std::vector<int>& order = &deck == &Hazard ? HazardOrder : CalmOrder;
    int& dealt = &deck == &Hazard ? HazardDealt : CalmDealt;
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
    if (leg.location && kind < KindTitles.size()) leg.location->text = terms.name + " " + KindTitles[kind];
    if (leg.description && kind < KindDescriptions.size()) leg.description->text = KindDescriptions[kind];
}

}  // namespace starhop
