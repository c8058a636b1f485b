#pragma once
// A gamepad's controls to virtual buttons, whatever the host: the D-pad and
// the left stick move the menu focus, the bottom face button (A on most pads)
// presses the focused button, the right one (B) goes back and Start pauses;
// both of those are "Cancel", which is what Escape is. Several pads may be
// connected at once; one that goes away lets go of all it held. Knows
// nothing of any host, so tests and scripts feed it as a host does.
#include <map>
#include <optional>
#include <string>

#include "engine/input/ButtonHolders.h"

namespace engine {

class GamepadBindings {
public:
    // Named by place, as pads differ in their letters.
    enum class PadButton { South, East, West, North, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight };
    enum class Axis { LeftX, LeftY };

    // A stick counts as pushed past this much of its travel, and as let go
    // below the lower mark, so a stick resting near one cannot flicker.
    static constexpr float kPushed = 0.5f;
    static constexpr float kLetGo = 0.35f;

    explicit GamepadBindings(ButtonHolders& holders) : holders_(holders) {}

    // A name as scripts write it ("South", "DpadUp", ...), if it is one.
    static std::optional<PadButton> ParseButton(const std::string& name);
    // Every name ParseButton takes, joined with commas.
    static std::string ButtonNames();

    void Button(int pad, PadButton button, bool down);
    // `value` from -1 to 1; up and left are negative, as pads report them.
    void AxisMoved(int pad, Axis axis, float value);
    void Disconnected(int pad);

private:
    // A stick's direction is a control of its own, next to the pad's buttons.
    static ButtonHolders::Control ControlOf(int pad, int control);

    ButtonHolders& holders_;
    std::map<std::pair<int, Axis>, int> sticks_;  // each axis now: -1, 0 or 1
};

}  // namespace engine
