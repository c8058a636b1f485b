// The voyage's log in "Program": what it watches to tell, at the end, what
// the voyage came to (game/record/VoyageLog).
#include "engine/ui/Canvas.h"
#include "game/record/VoyageLog.h"
#include "scenes/content/Tuning.h"
#include "scenes/views/ProgramViews.h"

namespace starhop::program {

// Copies its links from w as they stand when called, so the map, legs, mini-game, shipmate and
// ending fields must be filled in first.
void BuildVoyageLog(Wiring& w) {
    VoyageLog& log = engine::GameObject::Create("Voyage Log").AddComponent<VoyageLog>();
    log.Map = w.map;
    for (const LegPlanner::Leg& leg : w.legs->Legs)
        if (leg.store) log.Stores.push_back(leg.store);
    // Hops count from 1, so hop 2 looks for "Event 2 Popup" and "Planet 2 Talk". A name not found
    // is passed over, so a place in either list need not match the hop number.
    for (int hop = 1; hop <= tuning::kHops; ++hop) {
        if (engine::GameObject* popup = engine::GameObject::Find("Event " + std::to_string(hop) + " Popup"))
            log.EventPopups.push_back(popup->RequireComponent<engine::Canvas>());
        if (engine::GameObject* talk = engine::GameObject::Find("Planet " + std::to_string(hop) + " Talk"))
            log.TalkPages.push_back(*talk);
    }
    log.Asteroids = w.asteroids;
    log.Hunting = w.hunting;
    log.Drone = w.droneFight;
    log.FirstShipmate = w.firstShipmate;
    log.SecondShipmate = w.secondShipmate;
    log.Lose = w.lose;
    log.Arrival = w.arrival;
}

}  // namespace starhop::program
