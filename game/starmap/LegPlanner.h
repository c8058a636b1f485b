#pragma once
// Makes the map's choice matter: when a travel completes, the leg that ends
// at the chosen planet is dealt from that planet's profile. Its space event
// is the next card of the voyage's calm deck, or of its hazard deck when the
// planet is a danger; its store gets the planet's stock and price bounds (the
// store's object is switched on only then, so that its prices are drawn from
// them); its hunting offer and its shop-keeper show only on the planets that
// have them. Both decks are shuffled once a voyage, so every seed meets its
// own events in its own order.
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/starmap/PlanetProfile.h"
#include "game/voyage/EventCard.h"
#include "game/voyage/EventDeal.h"
#include "game/voyage/Store.h"

namespace starhop {

class LegPlanner : public engine::Behaviour {
public:
    // One leg's stops; the last leg (the arrival) has an event alone.
    struct Leg {
        engine::Ref<EventDeal> event;
        engine::Ref<Store> store;                    // on an object switched off until dealt
        engine::Ref<engine::GameObject> huntOffer;   // shown at hunting grounds
        engine::Ref<engine::GameObject> talkTo;      // shown at shop-keepers
        engine::Ref<engine::Text> location, description;  // a shop-keeper writes its own
    };

    engine::Ref<MiniMapPointanClick> Map;
    engine::Array<engine::Ref<PlanetProfile>> Planets;
    std::vector<Leg> Legs;  // one a hop, in voyage order
    std::vector<EventCard> Calm, Hazard;
    float PriceScale = 1.0f;
    // What a store that is not a shop-keeper's calls itself after the
    // planet's name, and says of itself; both indexed by PlanetTerms::Kind.
    std::vector<std::string> KindTitles, KindDescriptions;

    int Planned = 0;  // legs dealt so far
    std::vector<int> CalmOrder, HazardOrder;  // the voyage's shuffles
    int CalmDealt = 0, HazardDealt = 0;
    // The planet each leg dealt so far was dealt from (an index of Planets):
    // with the shuffles, all a saved voyage needs to deal the same legs again.
    std::vector<int> Route;

    void Start() override;
    void Update() override;

    // The planet the selection stands on (after a travel: the current one).
    const PlanetProfile* Chosen() const;

    // Deals the legs again as `route` dealt them, from `calm` and `hazard`
    // (shuffles of the decks): the events, the stores' bounds and names, the
    // stores switched on. A saved voyage's legs, put back.
    void Replay(const std::vector<int>& route, const std::vector<int>& calm, const std::vector<int>& hazard);

private:
    void Plan(Leg& leg, const PlanetTerms& terms);
};

}  // namespace starhop
