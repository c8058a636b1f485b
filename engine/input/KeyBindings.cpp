/*
 * Turns a key press into a hold on one virtual button, picked from up to three bindings as the key
 * goes down. Holds are filed under the key alone, so a release needs neither the button's name nor
 * the modifiers of the moment.
 */
#include "engine/input/KeyBindings.h"

namespace engine {

void KeyBindings::Bind(int key, const std::string& button, When when) {
    Buttons& buttons = keys_[key];
    switch (when) {
        case When::Always: buttons.always = button; break;
        case When::WithShift: buttons.withShift = button; break;
        case When::InMenu: buttons.inMenu = button; break;
    }
}

void KeyBindings::Key(int key, bool down, bool shift, bool inMenu) {
    if (key < 0) return;
    if (!down) {
        holders_.Release(ControlOf(key));
        return;
    }
    const auto bound = keys_.find(key);
    // A repeat that arrives after Shift or the menu state has changed must not switch buttons, so
    // a key that already holds one is left alone.
    if (bound == keys_.end() || holders_.Holds(ControlOf(key))) return;
    const Buttons& buttons = bound->second;
    const std::string& button = shift && !buttons.withShift.empty() ? buttons.withShift
                                : inMenu && !buttons.inMenu.empty() ? buttons.inMenu
                                                                    : buttons.always;
    if (!button.empty()) holders_.Hold(ControlOf(key), button);
}

}  // namespace engine
