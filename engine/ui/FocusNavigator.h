#pragma once
// Works the on-screen buttons from the keyboard or a gamepad. The menu
// buttons (engine/input/MenuButtons.h) Up, Down, Left and Right move a focus
// to the nearest button that way, Next and Previous through the buttons in
// reading order, wrapping at the ends (engine/ui/FocusOrder); held, they
// repeat. Submit clicks the focused button; on a HoldButton it holds the
// virtual button for as long as Submit is held.
//
// The focus shows from the first press of a menu button, which only brings
// it up, until the pointer next goes down; while hidden nothing is focused.
// Only buttons the pointer could click are focused: shown, interactable and
// not covered by other UI. It lands on the topmost canvas (by sorting
// order): when it comes up, when its button goes (its screen closed, used
// up), and when buttons appear on a canvas above its own (a pop-up takes the
// focus); there on the first in reading order of the buttons just appeared,
// else on the one nearest to where it was. It stays shown across scene
// loads, so a player on the keyboard stays on the keys.
//
// Beside buttons it reaches targets in the world (engine/ui/FocusTarget),
// where they show and no UI that takes presses covers them; Submit presses
// them. They lie under every canvas, and a focus on one yields only to a
// pop-up: to buttons on a canvas that had none to offer the frame before,
// not to one more button among controls already there.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/world/Component.h"

namespace engine {

class Button;
class FocusTarget;

class FocusNavigator {
public:
    // A held arrow moves again after this long, then at this pace (seconds of
    // real time: menus work while the game is paused).
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.1f;

    // Once a frame, after the frame's pointer events (EventSystem::Dispatch).
    static void Navigate();
    // The focused button while the focus shows; null otherwise, and while
    // it is on a target in the world.
    static Button* focused();
    // The focused target in the world while the focus shows; null otherwise.
    static FocusTarget* focusedTarget();
    // Whether the focus shows and rests on something: what Submit would press.
    static bool hasFocus() { return shown_ && focused_; }
    static bool shown() { return shown_; }

    // A new scene: its buttons are all new; the focus stays shown.
    static void Forget();
    // Hidden, nothing focused, nothing held.
    static void Reset();

private:
    static void Hide();
    static void LetGo();

    inline static bool shown_ = false;
    inline static Ref<Component> focused_;  // a Button or a FocusTarget
    inline static std::optional<Rect> focusedRect_;  // where it was last frame
    // What it could reach last frame, and the layer each one lay on.
    inline static std::vector<Ref<Component>> reachableBefore_;
    inline static std::vector<int> layersBefore_;
    inline static std::string repeating_;  // the held menu button that repeats
    inline static float repeatIn_ = 0.0f;
    inline static std::string holding_;    // the virtual button a focused HoldButton holds
};

}  // namespace engine
