/*
 * Writes a dealt card to the page's labels and to the two EventPop objects that charge for it.
 * Deal stores the card and calls Apply; Update calls Apply again only when the crew's health
 * changes, so unwell_ must hold the state the page was last drawn with. The costs line and the
 * amounts charged come from the same scaled values, so they agree.
 */
#include "game/voyage/EventDeal.h"

#include <cmath>

#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(EventDeal, Dealt);

namespace {

// Rounds to the nearest whole number, halves away from zero: at scale 0.5 a loss of 5 becomes 3
// and a loss of 1 stays 1, while a gain of -5 stays -5.
int Scaled(int amount, float scale) {
    // Losses grow or shrink with the difficulty; gains are what they are.
    return amount > 0 ? static_cast<int>(std::lround(static_cast<float>(amount) * scale)) : amount;
}

EventCosts Scaled(const EventCosts& costs, float scale) {
    return {Scaled(costs.fuel, scale), Scaled(costs.food, scale), Scaled(costs.money, scale)};
}

// The sign is the player's view: a cost of 10 fuel reads "-10% fuel" and a cost of -20 dollars
// reads "+$20". Zero would read as a gain, so CostText drops it first.
std::string Signed(int amount, const std::string& unit, bool dollars) {
    const std::string number = std::to_string(amount < 0 ? -amount : amount);
    // Fuel and food are read in percent on the status bar; so are their costs.
    return (amount > 0 ? "-" : "+") + (dollars ? "$" + number : number + "% " + unit);
}

}  // namespace

// Gives an empty string when nothing is taken or given; Apply relies on that to write "free".
std::string EventDeal::CostText(const EventCosts& costs) {
    std::string line;
    auto add = [&](int amount, const std::string& unit, bool dollars) {
        if (amount == 0) return;
        line += (line.empty() ? "" : "  ") + Signed(amount, unit, dollars);
    };
    add(costs.fuel, "fuel", false);
    add(costs.food, "food", false);
    add(costs.money, "", true);
    return line;
}

EventCosts EventDeal::TakeCosts(bool unwell) const {
    EventCosts costs = Card.cost;
    if (unwell) {
        costs.fuel += Card.whenSick.fuel;
        costs.food += Card.whenSick.food;
        costs.money += Card.whenSick.money;
    }
    // Scales after the surcharge is added, so a gain of -10 with a surcharge of 4 nets to -6 and
    // stays unscaled.
    return Scaled(costs, CostScale);
}

EventCosts EventDeal::OtherCosts() const { return Scaled(Card.declineCost, CostScale); }

void EventDeal::Deal(const EventCard& card) {
    Card = card;
    Dealt = true;
    // Tests the function before calling it, since calling an empty std::function throws; without
    // one the crew counts as well.
    unwell_ = CrewUnwell && CrewUnwell();
    Apply();
}

void EventDeal::Update() {
    if (!Dealt) return;
    const bool unwell = CrewUnwell && CrewUnwell();
    if (unwell == unwell_) return;
    unwell_ = unwell;
    Apply();
}

// The labels, DeclineButton and Person may be unset, but Take and Other must both be set, even for
// a card with no way to decline.
void EventDeal::Apply() {
    const EventCosts take = TakeCosts(unwell_);
    Take->LostFuel = take.fuel;
    Take->LostFood = take.food;
    Take->currency = take.money;
    Take->AstroidMiniGame = Card.game == EventCard::Game::Asteroids;
    Take->HuntingMiniGame = Card.game == EventCard::Game::Hunting;
    // Both get the plain story; the sick note goes only to the Story label.
    Take->Storytext = Other->Storytext = Card.story;
    if (Title) Title->text = Card.title;
    if (Story) Story->text = Card.story + (unwell_ && !Card.sickNote.empty() ? "\n\n" + Card.sickNote : "");
    if (AcceptCaption) AcceptCaption->text = Card.accept;
    std::string costs = CostText(take);
    const bool other = !Card.decline.empty();
    if (other) {
        const EventCosts decline = OtherCosts();
        Other->LostFuel = decline.fuel;
        Other->LostFood = decline.food;
        Other->currency = decline.money;
        // Declining starts no mini-game, whatever the card's game is.
        Other->AstroidMiniGame = Other->HuntingMiniGame = false;
        // A take of 10 fuel with nothing to pay for declining reads "-10% fuel  |  or free".
        const std::string declined = CostText(decline);
        // The accept button's costs, then the other way's, read left to right as the buttons are.
        costs = (costs.empty() ? "free" : costs) + "  |  or " + (declined.empty() ? "free" : declined);
        if (DeclineCaption) DeclineCaption->text = Card.decline;
    }
    if (!Card.costNote.empty()) costs += (costs.empty() ? "" : "   ") + Card.costNote;
    if (Costs) Costs->text = costs;
    if (PersonRole) PersonRole->text = Card.person;
    if (DeclineButton) DeclineButton->SetActive(other);
    if (Person) Person->SetActive(!Card.person.empty());
}

}  // namespace starhop
