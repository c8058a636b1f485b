#pragma once
// A host's keys, numbered as the host numbers them, to virtual buttons. A key
// holds its button from its press to its release. Which button that is, is
// settled as the key goes down: its Shift button while Shift is held (Tab and
// Shift+Tab), else its menu button while a menu focus is shown (Space presses
// the focused button there and fast-forwards everywhere else), else its own.
// Knows nothing of any host, so it can be tested on its own.
#include <map>
#include <string>

#include "engine/input/ButtonHolders.h"

namespace engine {

class KeyBindings {
public:
    enum class When { Always, WithShift, InMenu };

    explicit KeyBindings(ButtonHolders& holders) : holders_(holders) {}

    void Bind(int key, const std::string& button, When when = When::Always);
    // A key went down or up; a repeat of a held key changes nothing.
    void Key(int key, bool down, bool shift, bool inMenu);

private:
    struct Buttons {
        std::string always, withShift, inMenu;
    };
    // Keys share ButtonHolders' numbers with gamepads: a key is its own number.
    static ButtonHolders::Control ControlOf(int key) { return static_cast<ButtonHolders::Control>(key); }

    ButtonHolders& holders_;
    std::map<int, Buttons> keys_;
};

}  // namespace engine
