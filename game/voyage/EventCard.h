#pragma once
// One story event as the voyage deals it: what it tells, what taking it
// costs, what the other way out costs when there is one, and what it costs
// more when a shipmate is sick. Plain data: the content lists the cards and
// EventDeal puts one on an event's page.
#include <string>

namespace starhop {

struct EventCosts {
    int fuel = 0;   // percent points; negative gives
    int food = 0;
    int money = 0;  // dollars; negative gives
    bool any() const { return fuel != 0 || food != 0 || money != 0; }
};

struct EventCard {
    // Drone: a drone fight in the ship view itself.
    enum class Game { None, Asteroids, Hunting, Drone };

    std::string title;
    std::string story;
    EventCosts cost;
    Game game = Game::None;
    std::string accept;   // the button that takes the event
    std::string decline;  // empty: there is no other way out
    std::string person;   // the role of the one met, named at random; empty: no one
    EventCosts declineCost;  // what the other way out costs
    EventCosts whenSick;     // added to taking it while a shipmate is sick
    std::string sickNote;    // why, told under the story while that holds
    std::string costNote;    // what the costs line adds, for costs no number gives
};

}  // namespace starhop
