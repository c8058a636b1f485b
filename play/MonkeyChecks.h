#pragma once
// The rules of the game that no input may break, checked after every frame
// of a monkey run: every number finite; fuel, food, health and money within
// their ranges; exactly one view, or the topmost pop-up, in charge of input;
// the time scale as the pause, the voyage's end and fast-forward say; a
// voyage lost only with the fuel gone or both shipmates dead, and won only
// at the last planet. It also keeps the tally of what the run saw.
//
// The class-wide numbers and every object's position are read live every
// frame; the whole state, every object's fields included, is captured once a
// second of game time (a number gone wrong stays wrong: a NaN spreads), and
// whenever the caller asks, as a run does at its end.
#include <optional>
#include <set>
#include <string>

namespace starhop {

class MonkeyChecks {
public:
    // Frames between two captures of the whole state.
    static constexpr long kWholeStateFrames = 60;

    // The first rule the frame broke, if any, said as a sentence.
    std::optional<std::string> Check();
    // Every number of the whole state finite, now.
    std::optional<std::string> CheckWholeState() const;

    // Where input is going now: the scene, its view, the pop-up in charge
    // and the page it shows, e.g. "Program/Ship Camera/Planet 3 Popup/Trade".
    const std::string& place() const { return place_; }
    const std::set<std::string>& placesVisited() const { return visited_; }
    // The places with their numbers left out ("Planet # Popup/Trade"): the
    // kinds of place the run has seen. A cure bought counts as a visit to
    // "Program/Ship Camera/Pharmacy".
    std::set<std::string> kindsVisited() const;
    int voyagesStarted() const { return started_; }
    int voyagesWon() const { return won_; }
    int voyagesLost() const { return lost_; }

private:
    std::optional<std::string> CheckLiveNumbers() const;
    std::optional<std::string> CheckVoyage();
    void NoteCures();

    std::string scene_, place_;
    std::set<std::string> visited_;
    long frames_ = 0;
    int started_ = 0, won_ = 0, lost_ = 0;
    bool lostShown_ = false, arrivalShown_ = false, fastForwardLive_ = false;
    bool crewSick_[2] = {false, false};
};

}  // namespace starhop
