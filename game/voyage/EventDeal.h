#pragma once
// Puts the story event the voyage dealt on an event's page: its title, story
// and costs on the labels, its costs and mini-game on the page's EventPop, the
// other way out (when the card has one) on a second EventPop behind the
// decline button. While the page is up, what taking it costs follows the
// crew: a card's sick surcharge applies while CrewUnwell holds.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/voyage/EventCard.h"
#include "game/voyage/EventPop.h"

namespace starhop {

class EventDeal : public engine::Behaviour {
public:
    engine::Ref<EventPop> Take;   // the accept button's
    engine::Ref<EventPop> Other;  // the decline button's
    engine::Ref<engine::Text> Title, Story, Costs, AcceptCaption, DeclineCaption;
    engine::Ref<engine::GameObject> DeclineButton;  // shown only when the card has another way out
    engine::Ref<engine::GameObject> Person;          // the line naming the one met
    engine::Ref<engine::Text> PersonRole;
    std::function<bool()> CrewUnwell;
    float CostScale = 1.0f;  // the difficulty's: what is taken, never what is given

    EventCard Card;
    bool Dealt = false;

    void Deal(const EventCard& card);
    void Update() override;

    // What taking (or declining) the card costs now, scaled, with the sick
    // surcharge when `unwell`.
    EventCosts TakeCosts(bool unwell) const;
    EventCosts OtherCosts() const;
    static std::string CostText(const EventCosts& costs);

private:
    void Apply();
    bool unwell_ = false;
};

}  // namespace starhop
