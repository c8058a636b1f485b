// The story events of a voyage. Each leg meets one space event on its way
// to the planet chosen: a calm one, or a hazard when the planet is a danger.
// The voyage shuffles both decks. The hunting trips are offered on the
// planets that are hunting grounds.
#include "scenes/content/Content.h"

namespace starhop::content {

// Twelve cards against the ten legs of kHops, so a shuffled deck dealt one card a leg lasts a
// whole voyage without a repeat. The vector is built on the first call and lives until the program
// ends. It is const, so a caller that shuffles must do it on a copy or on indices.
const std::vector<StoryEvent>& CalmEvents() {
    // Each triple is fuel, food and dollars, where a positive number is taken from the ship and a
    // negative one given to it: the fuel merchant's {-12, 0, 45} adds 12 fuel for 45 dollars. The
    // first triple goes with the first button. The one after the speaker's name goes with the
    // second button, so going round the toll beacon costs 8 fuel instead of 30 dollars. The next
    // belongs to the sick-shipmate sentence that follows it. Entries that stop early, like the
    // comet tail, leave the remaining fields at EventCard's defaults. The prose quotes no amounts,
    // so numbers can be retuned without rewording unless a sign flips.
    static const std::vector<StoryEvent> events = {
        {"Toll beacon",
         "A rusty beacon locks onto the hull and reads out the Outer Lanes toll. Its guns are older than your "
         "shipmates, but they still work. Pay, or burn the long way round its range.",
         {0, 0, 30}, MiniGame::None, "Pay the toll", "Go round", "", {8, 0, 0}},
        {"Solar flare",
         "The local star belches a flare. Burn hard for the shadow of a moon, or shut down and let the galley's "
         "stores take the heat.",
         {6, 0, 0}, MiniGame::None, "Burn for cover", "Shut down", "", {0, 8, 0}},
        {"Derelict freighter",
         "A freighter drifts with its lights off and nobody aboard. You can siphon what is left in its tanks and "
         "sell its nav computer to a scrap trader.",
         {-8, 0, -40}, MiniGame::None, "Salvage it", "Leave it", "Scrap trader", {0, 0, 0}, {0, 6, 0},
         "A sick shipmate cannot suit up: the salvage takes twice as long on rations."},
        {"Distress call",
         "A mining skiff with a cracked reactor begs for help. Share fuel and rations and its grateful pilot pays "
         "you in cash.",
         {4, 6, -50}, MiniGame::None, "Help them", "Fly on", "Pilot"},
        {"Customs patrol",
         "A patrol cutter orders you to heave to. The inspection fee is not optional, but the inspector can be "
         "talked into a quick look for a share of the galley.",
         {0, 0, 40}, MiniGame::None, "Pay the fee", "Offer rations", "Inspector", {0, 10, 0}, {0, 0, 25},
         "The inspector sees a sick shipmate and adds a quarantine fee."},
        {"Comet tail",
         "You fly through a comet's tail. Scoop up its ice for the galley, at the price of a long burn to match "
         "its speed.",
         {5, -6, 0}, MiniGame::None, "Scoop the ice", "Fly on"},
        {"Clinic ship",
         "A hospital ship hails every passing crew. Its doctors sell rations cheap, and they will see anyone aboard "
         "who is unwell.",
         {0, -10, 20}, MiniGame::None, "Buy rations", "Fly on", "Doctor", {0, 0, 0}, {0, 0, 30},
         "The doctor insists on seeing your sick shipmate first, and charges for it."},
        {"Fuel merchant",
         "A tanker idles by the lane with a hand-painted sign: fuel, cheap, no questions.",
         {-12, 0, 45}, MiniGame::None, "Fill up", "No thanks", "Merchant"},
        {"Lost probe",
         "A survey probe, long lost, still calls home. Its owners pay a reward to whoever brings it in; hauling it "
         "takes a burn.",
         {5, 0, -35}, MiniGame::None, "Haul it in", "Leave it"},
        {"Nebula storm",
         "Static crawls over the hull. The nav computer wants to wait the storm out; the pilot wants to push "
         "through it.",
         {0, 8, 0}, MiniGame::None, "Wait it out", "Push through", "", {9, 0, 0}},
        {"Stowaway",
         "A kid climbs out of the cargo bay, hungry and sorry. There is a station nearby that would take them, or "
         "another mouth to feed until the next planet.",
         {4, 0, 0}, MiniGame::None, "Drop them off", "Feed them", "", {0, 8, 0}},
        {"Card game",
         "Two freighter pilots invite your crew to a card game at the lane's only bar. Your shipmates are good.",
         {0, 0, -30}, MiniGame::None, "Sit in", "Fly on", "Dealer", {0, 0, 0}, {0, 0, 40},
         "A sick shipmate plays badly: the crew loses instead."},
    };
    return events;
}

// Six cards for up to ten legs, so a voyage that keeps choosing danger planets can use up the deck
// and has to meet some hazard twice.
const std::vector<StoryEvent>& HazardEvents() {
    // Fields are positional as in the calm deck, so the drone's two empty triples and empty
    // sentence are there only to reach the last field, its line of stakes. That line repeats
    // kDroneFuelPerHit (2) and kRadishFood (12) from Tuning.h as plain text and must be changed
    // along with them. A card's triple is separate from what its mini-game does: the ice shards
    // charge 3 fuel on top of the flight through the field, while the river of rock asks nothing
    // to enter and 14 fuel to burn around. The minefield trades 10 fuel for a crawl against 4 fuel
    // and 35 dollars for a dash.
    static const std::vector<StoryEvent> events = {
        {"River of rock",
         "The lane ahead is choked with tumbling boulders. The autopilot gives up and hands you the stick: thread "
         "the ship through by hand, or burn hard around the field.",
         {0, 0, 0}, MiniGame::Asteroids, "Into the field", "Burn around", "", {14, 0, 0}},
        {"Ice shards",
         "A comet broke up here not long ago. Glittering shards cross the lane in sheets, and dodging them costs "
         "a little fuel on top.",
         {3, 0, 0}, MiniGame::Asteroids, "Into the shards", ""},
        {"Broken moon",
         "What was once a moon is now a slow avalanche. There is no way around it, only through.",
         {0, 0, 0}, MiniGame::Asteroids, "Into the debris", ""},
        {"Pirate drone",
         "A pirate drone drops out of the dark and opens fire. It will not let you pass: tap it to fire back until "
         "it breaks apart. Pirate drones haul stolen rations, and whatever it leaves is yours.",
         {0, 0, 0}, MiniGame::Drone, "Fight it", "", "Sent by", {}, {}, "", "Each shot it lands: -2% fuel   Beaten: +12% food"},
        {"Raiders",
         "Raiders ring the planet's approach and want a cut of everything coming in. Pay them off, or let them "
         "take it out of the hold.",
         {0, 0, 60}, MiniGame::None, "Pay them", "Open the hold", "Captain", {0, 25, 0}, {0, 0, 20},
         "They smell weakness on a sick crew and raise the price."},
        {"Minefield",
         "Old war mines drift around the danger zone. A slow crawl between them drinks fuel; a dash risks the hull.",
         {10, 0, 0}, MiniGame::None, "Crawl through", "Dash", "", {4, 0, 35}},
    };
    return events;
}

// A list of one, kept in the same form as the two decks so that a trip is an ordinary card and
// more can be added beside it.
const std::vector<StoryEvent>& HuntingTrips() {
    // Landing takes 4 fuel, and this is the card's whole price; what the hunt itself costs and
    // pays is set by the hunting-ground numbers in Tuning.h. No triple is given for staying in the
    // ship, so that choice keeps the default.
    static const std::vector<StoryEvent> trips = {
        {"Crystal plains",
         "Beyond the store lies a plain grazed by crystal-backed beasts. Their crystals can be eaten, or sold to "
         "the man in the shack. Landing costs a little fuel, and the store is here when you get back.",
         {4, 0, 0}, MiniGame::Hunting, "Land and hunt", "Not today"},
    };
    return trips;
}

}  // namespace starhop::content
