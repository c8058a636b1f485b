#include "scenes/kit/GuideHint.h"

#include "scenes/kit/Ui.h"

namespace starhop::kit {

using engine::GameObject;

namespace {

constexpr float kRingWidth = 4.0f;
constexpr float kPadding = 14.0f;
// The bubble's colour; a button tints its image, so the image itself is white.
constexpr engine::Color kBubble{0.2f, 0.3f, 0.56f, 0.98f};
constexpr engine::Color kBubblePressed{0.14f, 0.2f, 0.4f, 0.98f};

// One side of the ring: a bar along an edge of its parent.
void RingSide(GameObject& ring, const std::string& side, const engine::RectTransform& rect) {
    // A press passes through the ring to what it surrounds and what lies under it.
    ui::Panel(ring, "Guide Ring " + side, rect, ui::kAccent, 0.0f).raycastTarget = false;
}

}  // namespace

FirstVoyageGuide& BuildGuideHint() {
    engine::Canvas& canvas = ui::MakeCanvas("First Voyage Guide", 62, false);
    GameObject& root = canvas.gameObject();

    GameObject& ring = ui::Node(root, "Guide Ring", ui::Centred({0, 0}));
    RingSide(ring, "Top", ui::Top(kRingWidth));
    RingSide(ring, "Bottom", ui::Bottom(kRingWidth));
    RingSide(ring, "Left", ui::Between({0, 0}, {0, 1}, {0, 0}, {-kRingWidth, 0}));
    RingSide(ring, "Right", ui::Between({1, 0}, {1, 1}, {-kRingWidth, 0}, {0, 0}));

    engine::Image& bubble = ui::Panel(root, "Guide Bubble", ui::Centred({0, 0}), engine::Color::white(), 14.0f);
    engine::Button& dismiss = bubble.gameObject().AddComponent<engine::Button>();
    dismiss.normalColor = kBubble;
    dismiss.pressedColor = kBubblePressed;
    engine::Text& words = ui::Label(bubble.gameObject(), "Guide Words", ui::Full(kPadding), "", ui::kBodySize,
                                    engine::TextAnchor::MiddleCenter, ui::kInk);

    FirstVoyageGuide& guide = root.AddComponent<FirstVoyageGuide>();
    guide.Hint = canvas;
    guide.Ring = ring.RequireComponent<engine::RectTransform>();
    guide.Bubble = bubble.gameObject().RequireComponent<engine::RectTransform>();
    guide.Words = words;
    guide.Padding = kPadding;
    dismiss.AddListener(engine::Action(guide, &FirstVoyageGuide::Dismiss));
    return guide;
}

}  // namespace starhop::kit
