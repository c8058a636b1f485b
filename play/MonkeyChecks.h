#pragma once
// The rules of the game that no input may break, checked after every frame
// of a monkey run: every number finite; fuel, food, health and money within
// their ranges; exactly one view, or the topmost pop-up, in charge of input;
// the time scale as the pause, the voyage's end and fast-forward say; a
// voyage lost only with the fuel gone or both shipmates dead, and won only
// at the last planet. It also keeps the tally of what the run saw.
#include <optional>
#include <set>
#include <string>

namespace starhop {

class MonkeyChecks {
public:
    // The first rule the frame broke, if any, said as a sentence.
    std::optional<std::string> Check();

    // Where input is going now: the scene, its view and the pop-up in
    // charge, e.g. "Program/Ship Camera/Planet 3 Popup".
    const std::string& place() const { return place_; }
    const std::set<std::string>& placesVisited() const { return visited_; }
    int voyagesStarted() const { return started_; }
    int voyagesWon() const { return won_; }
    int voyagesLost() const { return lost_; }

private:
    std::optional<std::string> CheckNumbers() const;
    std::optional<std::string> CheckVoyage();

    std::string scene_, place_;
    std::set<std::string> visited_;
    int started_ = 0, won_ = 0, lost_ = 0;
    bool lostShown_ = false, arrivalShown_ = false, fastForwardLive_ = false;
};

}  // namespace starhop
