/*
 * Turns simple layout requests into anchored rectangles and builds UI objects on them. The
 * rectangle functions are plain arithmetic: anchors are fractions of the parent with y growing
 * upwards, and offsets are added to them. Panel, Label and MakeButton get their object from Node,
 * then add and set up their own components. Listeners from ShowCanvas and ShowObject carry a
 * handle to their target and the state to set.
 */
#include "scenes/kit/Ui.h"

#include "engine/behaviours/OrientationLayout.h"
#include "game/voyage/SoundCues.h"

namespace starhop::ui {

using engine::RectTransform;
using engine::Vector2;

RectTransform Full(float margin) { return RectTransform::Stretch({0, 0}, {1, 1}, {margin, margin}, {-margin, -margin}); }

RectTransform Top(float height, float inset, float side) {
    // Both offsets hang down from the top edge, so they are negative: height 60 with inset 10
    // spans -70 to -10.
    return RectTransform::Stretch({0, 1}, {1, 1}, {side, -inset - height}, {-side, -inset});
}

RectTransform Bottom(float height, float inset, float side) {
    return RectTransform::Stretch({0, 0}, {1, 0}, {side, inset}, {-side, inset + height});
}

RectTransform Column(int index, int count, float gap) {
    // Equal cells: cell k spans k/n of the parent plus k/n of one gap, less
    // the gap after it, so every cell is (width - gaps) / n wide.
    const float n = static_cast<float>(count), k = static_cast<float>(index);
    // Three columns with gap 10 in a parent 320 wide: column 1 runs from 106.67 + 3.33 = 110 to
    // 213.33 + 6.67 - 10 = 210. The outer columns touch the parent's edges. The count must be
    // above zero, as it divides.
    return RectTransform::Stretch({k / n, 0}, {(k + 1) / n, 1}, {gap * k / n, 0}, {gap * (k + 1) / n - gap, 0});
}

RectTransform Row(int index, int count, float gap) {
    const float n = static_cast<float>(count), k = static_cast<float>(index);
    // Column's sums turned upside down, because row 0 is at the top while y grows upwards: of
    // three rows with gap 10 in a height of 320, row 0 spans 220 to 320 and row 2 spans 0 to 100.
    return RectTransform::Stretch({0, 1 - (k + 1) / n}, {1, 1 - k / n}, {0, gap - gap * (k + 1) / n},
                                  {0, -gap * k / n});
}

RectTransform Centred(Vector2 size, Vector2 anchor, Vector2 offset) { return RectTransform::Fixed(anchor, size, offset); }

RectTransform Between(Vector2 anchorMin, Vector2 anchorMax, Vector2 insetMin, Vector2 insetMax) {
    // The upper inset is negated so that positive values move both corners inward.
    return RectTransform::Stretch(anchorMin, anchorMax, insetMin, -insetMax);
}

engine::OrientationLayout::Placement PlacementOf(const RectTransform& rect) {
    // Filled by position, so the order must match Placement's fields.
    return {rect.anchorMin, rect.anchorMax, rect.offsetMin, rect.offsetMax};
}

engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder, bool shown) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceResolution = {1280.0f, 720.0f};
    canvas.matchWidthOrHeight = 0.5f;
    // The same switch that ShowCanvas sets later; the object itself stays as it is.
    canvas.enabled = shown;
    object.AddComponent<RectTransform>(Full());
    return canvas;
}

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, const RectTransform& rect) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent.transform());
    object.AddComponent<RectTransform>(rect);
    return object;
}

engine::Image& Panel(engine::GameObject& parent, const std::string& name, const RectTransform& rect,
                     engine::Color color, float cornerRadius) {
    engine::Image& image = Node(parent, name, rect).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const RectTransform& rect,
                    const std::string& text, float size, engine::TextAnchor alignment, engine::Color color) {
    engine::Text& label = Node(parent, name, rect).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.color = color;
    return label;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const RectTransform& rect,
                           const std::string& caption, float size) {
    engine::GameObject& object = Node(parent, name, rect);
    engine::Button& button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::Image>().cornerRadius = 12.0f;
    // Must be the first child added, since CaptionOf looks it up by position.
    Label(object, name + " Label", Full(4.0f), caption, size).bold = true;
    button.AddListener([] { SoundCues::Play("button"); });
    return button;
}

engine::Text& CaptionOf(engine::Button& button) {
    // Child 0 is the label, so nothing may be placed ahead of it.
    return button.gameObject().transform().children().at(0)->gameObject().RequireComponent<engine::Text>();
}

void Orient(engine::GameObject& object, const RectTransform& landscape, const RectTransform& portrait) {
    engine::OrientationLayout& layout = object.AddComponent<engine::OrientationLayout>();
    layout.Landscape = PlacementOf(landscape);
    layout.Portrait = PlacementOf(portrait);
    // Comes after both placements are set, so that it works from them.
    layout.Apply();
}

std::function<void()> ShowCanvas(engine::Canvas& canvas, bool shown) {
    // The state is fixed when the listener is made: a second click repeats it and does not toggle.
    return [target = engine::Ref<engine::Canvas>(canvas), shown] { target->enabled = shown; };
}

std::function<void()> ShowObject(engine::GameObject& object, bool shown) {
    return [target = engine::Ref<engine::GameObject>(object), shown] { target->SetActive(shown); };
}

}  // namespace starhop::ui
