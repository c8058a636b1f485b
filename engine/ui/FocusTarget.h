#pragma once
// Something in the world that the menu focus (engine/ui/FocusNavigator) can
// rest on and press as it does a button: a piece on a board, a place on a
// map. A behaviour offers it by deriving from FocusTarget and saying where it
// shows on the screen and what a press on it does. The focus reaches it as it
// does buttons, by the arrows and in reading order, and only while it says
// where it shows; the world lies under every canvas, so when the focus lands
// it lands on a button first.
#include <optional>

#include "engine/graphics/Camera.h"
#include "engine/world/Behaviour.h"
#include "engine/world/WorldList.h"

namespace engine {

class FocusTarget : public WorldListed<FocusTarget, Behaviour> {
public:
    // Where the target shows, in pixels from the bottom left, and the corner
    // radius of the ring drawn round it (half the side makes it a circle).
    struct Area {
        Rect rect;
        float cornerRadius = 0.0f;
    };

    // Where it shows now, or nothing while it cannot be pressed (hidden,
    // covered, switched off by the rules).
    virtual std::optional<Area> FocusArea() const = 0;
    // What Submit does while the focus is on it.
    virtual void Press() = 0;

protected:
    FocusTarget() = default;
    FocusTarget(const FocusTarget&) = default;
};

}  // namespace engine
