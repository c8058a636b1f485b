/*
 * Flattens the object tree into a list of what shows, back to front. VisibleUi starts at each
 * active object without a parent that has a canvas, lets Collect gather its elements depth first,
 * then joins the groups by sorting order. Rectangle and scale are handed down the recursion, so
 * the layout rules here must stay in step with RectTransform::ScreenRect.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/world/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Walks the tree down once, each rectangle worked out from its parent's and
// each canvas's scale once, as RectTransform::ScreenRect would find them.
void Collect(GameObject& object, const Canvas* canvas, float scale, const Rect& within, std::vector<UiElement>& out) {
    if (!object.activeSelf() || object.destroyPending()) return;
    Rect laidOutIn = within;
    if (const Canvas* own = WorldList<Canvas>::FirstOn(object)) {
        // A disabled canvas hides everything beneath it, nested canvases included.
        if (!own->enabled) return;
        canvas = own;
        scale = own->scaleFactor();
        laidOutIn = RectTransform::WholeScreen();
    }
    // An object without a RectTransform hands its children the whole screen, not the rectangle it
    // was given itself, just as ScreenRect does.
    Rect childrenWithin = RectTransform::WholeScreen();
    if (const RectTransform* rect = WorldList<RectTransform>::FirstOn(object)) {
        childrenWithin = rect->ScreenRectWithin(laidOutIn, scale);
        Image* image = WorldList<Image>::FirstOn(object);
        Text* text = WorldList<Text>::FirstOn(object);
        Button* button = WorldList<Button>::FirstOn(object);
        if (image && !image->enabled) image = nullptr;
        if (text && !text->enabled) text = nullptr;
        if (button && !button->enabled) button = nullptr;
        // Added before its children are visited, so they come later in the list and lie on top of
        // it.
        if (image || text || button) out.push_back({&object, canvas, childrenWithin, scale, image, text, button});
    }
    for (Transform* child : object.transform().children())
        Collect(child->gameObject(), canvas, scale, childrenWithin, out);
}

}  // namespace

std::vector<UiElement> VisibleUi() {
    std::vector<std::pair<const Canvas*, std::vector<UiElement>>> byCanvas;
    WorldList<Canvas>::ForEach([&byCanvas](const Canvas& canvas) {
        GameObject& object = canvas.gameObject();
        // An object's first canvas stands for it; a second one is no root of its own.
        if (object.transform().parent() || !object.activeSelf() || WorldList<Canvas>::FirstOn(object) != &canvas)
            return;
        std::vector<UiElement> elements;
        Collect(object, &canvas, canvas.scaleFactor(), RectTransform::WholeScreen(), elements);
        byCanvas.emplace_back(&canvas, std::move(elements));
    });
    // Stable, so canvases of equal order keep their order in the world list. A nested canvas's own
    // sorting order plays no part: its elements stay in the root's group.
    std::stable_sort(byCanvas.begin(), byCanvas.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    std::vector<UiElement> all;
    for (auto& [canvas, elements] : byCanvas) all.insert(all.end(), elements.begin(), elements.end());
    return all;
}

bool CatchesPresses(const UiElement& element) {
    return element.button || (element.image && element.image->raycastTarget);
}

// Climbs all the way to the root, since one inactive object or disabled canvas anywhere above is
// enough to hide the object.
bool IsShownOnUi(const GameObject& object) {
    bool underCanvas = false;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf() || o.destroyPending()) return false;
        if (const Canvas* canvas = WorldList<Canvas>::FirstOn(o)) {
            if (!canvas->enabled) return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

}  // namespace engine
