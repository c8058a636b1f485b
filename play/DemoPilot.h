#pragma once
// The attract mode's player. Before every frame it looks at what is on the
// screen (shown buttons, the open view, what the behaviours show) and queues
// pointer presses, moves and releases through engine::Input, as a person's
// hand would: it never calls into a behaviour. It picks a crew, departs,
// charts hops on the star map, flies, trades, talks, plays the asteroid field
// and the hunting ground, until the voyage is won or lost.
//
// A careful pilot keeps the tanks topped up, cures the sick, dodges rocks and
// hunts for food; a careless one forgets every other store and shops at the
// rest only with the fuel gauge under half, for a little fuel and no food,
// cures nobody, declines every hunt, sits still in the asteroid field and
// picks planets without reading them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/starmap/PlanetProfile.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace starhop {

class DroneFight;

class DemoPilot {
public:
    enum class Style { Careful, Careless };

    struct Milestone {
        std::string what;  // e.g. "hop 3 charted"
        std::string line;  // what, then the ship's resources and the crew
    };
    // The milestones a whole demo must reach, in voyage order.
    static const std::vector<std::string>& RequiredMilestones();

    explicit DemoPilot(Style style = Style::Careful);

    // Queues this frame's input; call before engine::Engine::Step.
    void BeforeFrame();
    // Notes what the frame changed; call after it.
    void AfterFrame();
    // Lets go of the screen, for a pilot that hands over mid-voyage.
    void LetGo();

    bool finished() const { return finished_; }
    bool won() const { return won_; }
    int hops() const { return hops_; }
    bool Reached(const std::string& what) const;
    // Required milestones not reached (yet).
    std::vector<std::string> Missing() const;
    const std::vector<Milestone>& milestones() const { return milestones_; }
    // Called at each milestone, right after the frame that reached it.
    std::function<void(const Milestone&)> onMilestone;

private:
    enum class Mode { Idle, Flying, Dodging, Panning };
    struct Tap {
        std::string button;  // a shown button by name, or
        std::optional<engine::Vector2> point;  // a screen point
        int waitAfter = 4;
        // A milestone the tap reaches, noted once the wait after it is over,
        // so that the status line shows what the tap did.
        std::string reaches, detail;
    };

    void Decide();
    void DecideCrew();
    void DecideProgram();
    void DecideShip();
    void DecideDrone(const DroneFight& fight);
    void DecidePopup(const std::string& planet);
    void DecideTrade(engine::GameObject& popup);
    void DecideMap();
    float Wanted(PlanetTerms::Kind kind) const;
    void DecideHunt();
    void Fly();
    void Dodge();
    void Pan();

    void TapButton(const std::string& name, int waitAfter = 4);
    void TapButtonReaching(const std::string& name, int waitAfter, const std::string& what, const std::string& detail);
    void TapPoint(engine::Vector2 point, int waitAfter = 4);
    void RunTap();
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point);
    void Release();

    void Reach(const std::string& what, const std::string& detail = "");
    std::string StatusLine() const;

    Style style_;
    std::vector<Tap> taps_;
    int tapFrame_ = 0;
    engine::Vector2 tapPoint_{0.0f};
    int wait_ = 0;
    Tap done_;  // the last tap, whose milestone waits for the end of wait_
    Mode mode_ = Mode::Idle;
    bool held_ = false;
    engine::Vector2 pointer_{0.0f};

    // What the pilot remembers of the voyage.
    int hops_ = 0;
    int picks_ = 0;
    int lastPopupPlanet_ = -1;
    std::vector<int> talked_, traded_, hunted_;
    bool boughtBullets_ = false, startedHunt_ = false, dodgeNoted_ = false;
    int huntShots_ = 0;
    int droneTaps_ = 0;
    std::string panTarget_;
    float panLastZ_ = 0.0f;
    int panStill_ = 0;
    int framesInScene_ = 0;
    std::string scene_;
    bool finished_ = false, won_ = false;
    std::vector<Milestone> milestones_;
    std::size_t reported_ = 0;
};

}  // namespace starhop
