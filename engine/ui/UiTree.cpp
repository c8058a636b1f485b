#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/world/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void Collect(GameObject& object, const Canvas* canvas, std::vector<UiElement>& out) {
    if (!object.activeSelf() || object.destroyPending()) return;
    if (const Canvas* own = object.GetComponent<Canvas>()) {
        if (!own->enabled) return;
        canvas = own;
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        Image* image = object.GetComponent<Image>();
        Text* text = object.GetComponent<Text>();
        Button* button = object.GetComponent<Button>();
        if (image && !image->enabled) image = nullptr;
        if (text && !text->enabled) text = nullptr;
        if (button && !button->enabled) button = nullptr;
        if (image || text || button)
            out.push_back({&object, canvas, rect->ScreenRect(), canvas->scaleFactor(), image, text, button});
    }
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), canvas, out);
}

}  // namespace

std::vector<UiElement> VisibleUi() {
    std::vector<std::pair<const Canvas*, std::vector<UiElement>>> byCanvas;
    for (const auto& object : World::Current().objects()) {
        const Canvas* canvas = object->GetComponent<Canvas>();
        if (!canvas || object->transform().parent()) continue;
        if (!object->activeSelf()) continue;
        std::vector<UiElement> elements;
        Collect(*object, canvas, elements);
        byCanvas.emplace_back(canvas, std::move(elements));
    }
    std::stable_sort(byCanvas.begin(), byCanvas.end(),
                     [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    std::vector<UiElement> all;
    for (auto& [canvas, elements] : byCanvas) all.insert(all.end(), elements.begin(), elements.end());
    return all;
}

bool IsShownOnUi(const GameObject& object) {
    bool underCanvas = false;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf() || o.destroyPending()) return false;
        if (const Canvas* canvas = o.GetComponent<Canvas>()) {
            if (!canvas->enabled) return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

}  // namespace engine
