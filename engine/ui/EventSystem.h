#pragma once
// Turns this frame's pointer events into button clicks: a press on an
// interactable button, released over the same button while it is still
// interactable, clicks it. A pressed HoldButton holds its virtual button
// while the pointer stays on it. Then the menu buttons move and press the
// focus (FocusNavigator). A scene load (Reset) forgets what was pressed.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;

class EventSystem {
public:
    static void Dispatch();
    static void Reset();
    // Whether the latest press came down on the UI (a button or a panel)
    // rather than on the world behind it: a press on a screen's own controls
    // is not also a press on the scene.
    static bool PressLandedOnUi() { return pressOnUi_; }

private:
    // Brings the hold of a pressed HoldButton up to date for a pointer at `pointer`.
    static void UpdateHold(Vector2 pointer);

    inline static Ref<Button> pressed_;
    inline static bool pressOnUi_ = false;
    inline static std::string heldVirtualButton_;
};

}  // namespace engine
