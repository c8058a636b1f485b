#pragma once
// Building blocks for the scenes' screens: canvases, panels, labels and
// buttons on anchored rectangles, and the rectangles themselves. Offsets and
// font sizes are reference pixels; every canvas uses the same reference
// (1280 × 720 matched half by width, half by height), which makes a reference
// pixel one screen pixel at 1280 × 720 and at 720 × 1280 alike, so one layout
// serves both orientations as long as it is anchored to the edges.
#include <functional>
#include <string>

#include "engine/behaviours/OrientationLayout.h"
#include "engine/world/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace starhop::ui {

// ---- Looks --------------------------------------------------------------------
inline constexpr engine::Color kPanel{0.05f, 0.07f, 0.13f, 0.97f};
inline constexpr engine::Color kBar{0.03f, 0.04f, 0.09f, 0.88f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.02f, 0.72f};
inline constexpr engine::Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr engine::Color kDim{0.68f, 0.74f, 0.86f, 1.0f};
inline constexpr engine::Color kAccent{0.98f, 0.78f, 0.33f, 1.0f};
inline constexpr engine::Color kDanger{0.95f, 0.4f, 0.38f, 1.0f};

inline constexpr float kTitleSize = 40.0f;
inline constexpr float kHeadingSize = 30.0f;
inline constexpr float kBodySize = 22.0f;
inline constexpr float kSmallSize = 19.0f;
inline constexpr float kButtonSize = 23.0f;
inline constexpr float kButtonHeight = 58.0f;  // above the 48 pixels a finger needs
inline constexpr float kGap = 10.0f;

// ---- Rectangles -----------------------------------------------------------------
// The whole parent, less a margin on every side.
engine::RectTransform Full(float margin = 0.0f);
// A band across the top (or bottom) of the parent, `height` tall, `inset`
// from that edge, with `side` margins left and right.
engine::RectTransform Top(float height, float inset = 0.0f, float side = 0.0f);
engine::RectTransform Bottom(float height, float inset = 0.0f, float side = 0.0f);
// Column `index` of `count` equal columns across the parent, `gap` between them.
engine::RectTransform Column(int index, int count, float gap = kGap);
// Row `index` (from the top) of `count` equal rows down the parent.
engine::RectTransform Row(int index, int count, float gap = kGap);
// A fixed size centred on a point of the parent given as fractions, moved by `offset`.
engine::RectTransform Centred(engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                              engine::Vector2 offset = {0.0f, 0.0f});
// Between two anchors with pixel margins (left, bottom) and (right, top), inward.
engine::RectTransform Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                              engine::Vector2 insetMin = {0.0f, 0.0f}, engine::Vector2 insetMax = {0.0f, 0.0f});
// The place `rect` gives an element, as the layouts that move it between
// places hold it (Orient, engine::KeepClear).
engine::OrientationLayout::Placement PlacementOf(const engine::RectTransform& rect);

// ---- Elements -------------------------------------------------------------------
// A screen-space canvas filling the window; hidden when `shown` is false.
engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder, bool shown = true);
// A plain UI object under `parent`, placed by `rect`.
engine::GameObject& Node(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect);
engine::Image& Panel(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                     engine::Color color = kPanel, float cornerRadius = 16.0f);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                    const std::string& text, float size = kBodySize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = kInk);
// A rounded button with its label on a child named "<name> Label".
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                           const std::string& caption, float size = kButtonSize);
// The label of a button made by MakeButton.
engine::Text& CaptionOf(engine::Button& button);

// Places `object` (a UI element) by `landscape` in a window at least as wide as
// it is tall, and by `portrait` otherwise, following the window as it changes.
void Orient(engine::GameObject& object, const engine::RectTransform& landscape, const engine::RectTransform& portrait);

// ---- Wiring -------------------------------------------------------------------------
// Listeners that show or hide a canvas, or an object, when a button is clicked.
std::function<void()> ShowCanvas(engine::Canvas& canvas, bool shown);
std::function<void()> ShowObject(engine::GameObject& object, bool shown);

}  // namespace starhop::ui
