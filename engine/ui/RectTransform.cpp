/*
 * Works out pixel rectangles from anchors and offsets. ScreenRect climbs the parents recursively
 * to find the rectangle an element is laid out in, takes the scale from the nearest canvas, and
 * leaves the arithmetic to ScreenRectWithin, which a caller already holding both values can use
 * directly.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/world/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform RectTransform::Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.offsetMin = offsetMin;
    r.offsetMax = offsetMax;
    return r;
}

RectTransform RectTransform::Fixed(Vector2 anchor, Vector2 size, Vector2 offset) {
    return Stretch(anchor, anchor, offset - size * 0.5f, offset + size * 0.5f);
}

// Blends the two ratios as logarithms, so doubling one side and halving the other cancel out at a
// match of 0.5: ratios 2 and 0.5 give 1, where a plain average would give 1.25.
float Canvas::scaleFactor() const {
    const float byWidth = std::log(Screen::width / referenceResolution.x);
    const float byHeight = std::log(Screen::height / referenceResolution.y);
    return std::exp(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

namespace {

const Canvas* NearestCanvas(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* canvas = WorldList<Canvas>::FirstOn(t->gameObject())) return canvas;
    return nullptr;
}

}  // namespace

Rect RectTransform::WholeScreen() { return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

Rect RectTransform::ScreenRect() const {
    Rect within = WholeScreen();
    const Transform* parent = transform().parent();
    // An object with a canvas of its own ignores its parent's rectangle and keeps the whole
    // screen.
    if (parent && !WorldList<Canvas>::FirstOn(gameObject()))
        if (const RectTransform* parentRectTransform = WorldList<RectTransform>::FirstOn(parent->gameObject()))
            within = parentRectTransform->ScreenRect();
    const Canvas* canvas = NearestCanvas(gameObject());
    return ScreenRectWithin(within, canvas ? canvas->scaleFactor() : 1.0f);
}

// Anchors follow the parent's size and only offsets are scaled: in a width of 800 at scale 2,
// anchors of 0.5 with offsets -50 and 50 run from 300 to 500.
Rect RectTransform::ScreenRectWithin(const Rect& within, float scale) const {
    const float x0 = within.x + anchorMin.x * within.width + offsetMin.x * scale;
    const float y0 = within.y + anchorMin.y * within.height + offsetMin.y * scale;
    const float x1 = within.x + anchorMax.x * within.width + offsetMax.x * scale;
    const float y1 = within.y + anchorMax.y * within.height + offsetMax.y * scale;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
