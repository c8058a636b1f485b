#pragma once
// Which of a host's controls (keys, gamepad buttons, a stick's directions)
// hold each virtual button. The first control to take hold of a button queues
// its press on Input, the last to let go queues its release: a button held
// from the keyboard and a gamepad at once stays held until both let go.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class ButtonHolders {
public:
    // A control as the host numbers it; KeyBindings and GamepadBindings
    // keep their numbers apart.
    using Control = std::uint64_t;

    // The control holds `button` until it is released; a control that
    // already holds a button keeps it (a key's auto-repeat, say).
    void Hold(Control control, const std::string& button);
    void Release(Control control);
    // Lets go of everything: the window lost focus and may never see the
    // releases.
    void ReleaseAll();
    bool Holds(Control control) const { return heldBy_.count(control) != 0; }

private:
    std::map<Control, std::string> heldBy_;   // control -> the button it holds
    std::map<std::string, int> holderCount_;  // button -> how many controls hold it
};

}  // namespace engine
