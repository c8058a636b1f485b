#pragma once
// A seeded random player for soak runs (starhop --monkey). Before every frame
// it may start a gesture anywhere on the screen, in whatever view is open: a
// tap, a drag, a hold, a tap on a shown button, the back key (which is also
// the pause key), a hold of fast-forward, or a rotation of the screen. All of
// it goes through engine::Input, as a person's hand would, so a recorder
// hears it and a script replays it. A place that random input has not left
// for a while is left by pressing a button it shows. It never presses Quit,
// which would end its run.
//
// Random hands alone seldom get far into a voyage. So the monkey takes turns:
// stretches of random play, and stretches where the autoplay pilot (careful
// or careless, picked at random) plays on from wherever the random hands left
// the game, until its voyage is won or lost or it is stuck. Between them the
// run reaches every view and pop-up, and ends voyages both ways.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "play/DemoPilot.h"

namespace starhop {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Queues this frame's input. `place` is where input goes now (see
    // MonkeyChecks::place); the monkey notices when it stays the same.
    void BeforeFrame(const std::string& place);

    // Called to turn the screen: the new width and height.
    std::function<void(int width, int height)> rotate;

private:
    enum class Gesture { None, Tap, Drag, Hold };

    void TakeTurns();
    void LetGo();
    void Start();
    void Continue();
    engine::Vector2 AnyPoint();
    bool PressShownButton();
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point);
    void Release();

    std::mt19937_64 random_;
    Gesture gesture_ = Gesture::None;
    int framesLeft_ = 0;         // of the gesture, or of the pause after it
    int fastForwardLeft_ = 0;    // frames the fast-forward key stays down
    engine::Vector2 pointer_{0.0f}, dragTo_{0.0f};
    std::string place_;
    long framesInPlace_ = 0;
    std::optional<DemoPilot> pilot_;  // at the controls for a stretch, when set
    long turnLeft_ = 0;                // frames of this stretch of random play
};

}  // namespace starhop
