#pragma once
// Where a UI element sits: anchors as fractions of the parent's rectangle and
// offsets from them in the canvas's reference pixels, so layouts follow the
// window as it changes size and shape.
#include "engine/graphics/Camera.h"
#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

class RectTransform : public WorldListed<RectTransform> {
public:
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 offsetMin{0.0f, 0.0f};  // lower-left corner from anchorMin
    Vector2 offsetMax{0.0f, 0.0f};  // upper-right corner from anchorMax

    // Stretches between two anchors with margins.
    static RectTransform Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {0, 0},
                                 Vector2 offsetMax = {0, 0});
    // A fixed size centred on an anchor point, moved by `offset`.
    static RectTransform Fixed(Vector2 anchor, Vector2 size, Vector2 offset = {0, 0});

    // The rectangle in screen pixels, origin bottom left.
    Rect ScreenRect() const;
    // The same, given the rectangle it is laid out in (its parent's, or the
    // screen's under a canvas of its own or no parent with a rectangle) and
    // its canvas's scale: a walk down the tree works each out once.
    Rect ScreenRectWithin(const Rect& within, float scale) const;
    // What an element with no parent rectangle is laid out in.
    static Rect WholeScreen();
};

}  // namespace engine
