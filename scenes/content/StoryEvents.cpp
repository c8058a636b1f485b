// The story events of a voyage. Each space event waits between two planets;
// the hunting trips are offered on the planets that have game to hunt.
#include "scenes/content/Content.h"

namespace starhop::content {

const std::vector<StoryEvent>& SpaceEvents() {
    static const std::vector<StoryEvent> events = {
        {"Toll beacon",
         "A rusty beacon locks onto the hull and reads out the Outer Lanes toll. Its guns are older than your "
         "shipmates, but they still work. You pay.",
         0, 0, 30, MiniGame::None, "Pay the toll", ""},
        {"River of rock",
         "The lane ahead is choked with tumbling boulders. The autopilot gives up and hands you the stick: thread "
         "the ship through by hand.",
         0, 0, 0, MiniGame::Asteroids, "Into the field", ""},
        {"Solar flare",
         "The local star belches a flare. You burn hard to get behind a moon before the wave hits, and the tanks "
         "feel it.",
         6, 0, 0, MiniGame::None, "Ride it out", ""},
        {"Derelict freighter",
         "A freighter drifts with its lights off and nobody aboard. You siphon what is left in its tanks and sell "
         "its nav computer to a scrap trader.",
         -8, 0, -40, MiniGame::None, "Salvage it", "", "Scrap trader"},
        {"Ice shards",
         "A comet broke up here not long ago. Glittering shards cross the lane in sheets, and dodging them costs "
         "a little fuel on top.",
         3, 0, 0, MiniGame::Asteroids, "Into the shards", ""},
        {"Pirate drone",
         "A pirate drone drops out of the dark and opens fire. It will not let you pass: tap it to fire back until "
         "it breaks apart. Pirate drones haul stolen rations, and whatever it leaves is yours.",
         0, 0, 0, MiniGame::Drone, "Fight it", "", "Sent by"},
        {"Distress call",
         "A mining skiff with a cracked reactor begs for help. You share fuel and rations; its grateful pilot "
         "pays you in cash.",
         4, 6, -50, MiniGame::None, "Help them", "", "Pilot"},
        {"Broken moon",
         "What was once a moon is now a slow avalanche. There is no way around it, only through.",
         0, 0, 0, MiniGame::Asteroids, "Into the debris", ""},
        {"Customs patrol",
         "A patrol cutter orders you to heave to. The inspection finds nothing, but the inspection fee is not "
         "optional.",
         0, 0, 40, MiniGame::None, "Pay the fee", "", "Inspector"},
        {"Comet tail",
         "You fly through a comet's tail and scoop up its ice: fresh water for the galley, at the price of a long "
         "burn to match its speed.",
         5, -6, 0, MiniGame::None, "Scoop the ice", ""},
    };
    return events;
}

const std::vector<StoryEvent>& HuntingTrips() {
    static const std::vector<StoryEvent> trips = {
        {"Crystal plains",
         "Beyond the store lies a plain grazed by crystal-backed beasts. Their crystals can be eaten, or sold to "
         "the man in the shack. Landing costs a little fuel.",
         4, 0, 0, MiniGame::Hunting, "Land and hunt", "Not today"},
        {"Glass jungle",
         "The greenhouse keeper points past the ridge: the glass jungle is full of crystal beasts this season. "
         "The landing pad is a short hop away.",
         4, 0, 0, MiniGame::Hunting, "Land and hunt", "Not today"},
        {"Ruined park",
         "The old safari park has gone wild. Crystal beasts roam between the empty kiosks, and nobody minds if "
         "you hunt them now.",
         3, 0, 0, MiniGame::Hunting, "Land and hunt", "Not today"},
    };
    return trips;
}

}  // namespace starhop::content
