#include "game/voyage/FirstVoyageGuide.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/files/Prefs.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/world/WorldList.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/HintPlacement.h"

namespace starhop {

STARHOP_FIELD(FirstVoyageGuide, Showing);

namespace {

constexpr float kBubbleWidth = 600.0f;  // reference pixels, at the widest
// The game's face, by the em: a line's height and an average letter's width.
constexpr float kLineHeight = 1.2f;
constexpr float kLetterWidth = 0.55f;

std::vector<std::string> SeenSteps() {
    std::istringstream words(engine::Prefs::GetString(FirstVoyageGuide::kSeenKey, ""));
    std::vector<std::string> seen;
    for (std::string step; words >> step;) seen.push_back(step);
    return seen;
}

// How far apart two rectangles lie, edge to edge, along the axis that parts them most.
float Apart(const engine::Rect& a, const engine::Rect& b) {
    const float dx = std::max(a.x - (b.x + b.width), b.x - (a.x + a.width));
    const float dy = std::max(a.y - (b.y + b.height), b.y - (a.y + a.height));
    return std::max({dx, dy, 0.0f});
}

// What takes a press and can be seen: a button, or a picture that catches
// presses and is not wholly transparent.
bool VisiblyCatchesPresses(const engine::UiElement& e) {
    return engine::CatchesPresses(e) && (e.button || e.image->color.a > 0.0f);
}

// Whether `e` belongs to a screen shown above the target's own. What a press
// passes through (a fade) and the guide's own canvas never count.
bool Above(const engine::UiElement& e, const engine::UiElement& target, const engine::Canvas& guide) {
    return e.canvas != target.canvas && e.canvas != &guide && e.canvas->sortingOrder >= target.canvas->sortingOrder &&
           VisiblyCatchesPresses(e);
}

// The target as drawn now, when the player can press it: it is shown, nothing
// of another screen lies over its centre, and no pop-up is open over its
// screen (a panel of another screen above it covering a fifth of the
// screen or more: the player's eyes are on that). Whether it is switched on
// is the step's to judge.
const engine::UiElement* PressableNow(const std::vector<engine::UiElement>& ui, const engine::Button& target,
                                      const engine::Canvas& guide) {
    const auto drawn = std::find_if(ui.begin(), ui.end(),
                                    [&](const engine::UiElement& e) { return e.button == &target; });
    if (drawn == ui.end()) return nullptr;
    const engine::Vector2 centre = drawn->rect.center();
    const float screen = static_cast<float>(engine::Screen::width) * static_cast<float>(engine::Screen::height);
    for (auto e = drawn + 1; e != ui.end(); ++e) {
        if (e->object->transform().IsChildOf(target.transform()) || !VisiblyCatchesPresses(*e) || e->canvas == &guide) continue;
        if (e->rect.Contains(centre)) return nullptr;
        if (Above(*e, *drawn, guide) && e->rect.width * e->rect.height >= 0.2f * screen) return nullptr;
    }
    return &*drawn;
}

// Where a place in the world shows now, when the player can press it: it
// says where it shows, and nothing that takes presses lies over its centre
// (every screen lies over the world).
std::optional<engine::Rect> PlaceNow(const engine::FocusTarget& place, const std::vector<engine::UiElement>& ui,
                                     const engine::Canvas& guide) {
    const std::optional<engine::FocusTarget::Area> area = place.FocusArea();
    if (!area) return std::nullopt;
    const engine::Vector2 centre = area->rect.center();
    const bool covered = std::any_of(ui.begin(), ui.end(), [&](const engine::UiElement& e) {
        return e.canvas != &guide && VisiblyCatchesPresses(e) && e.rect.Contains(centre);
    });
    if (covered) return std::nullopt;
    return area->rect;
}

// The smallest rectangle holding every one of `rects` (at least one).
engine::Rect Around(const std::vector<engine::Rect>& rects) {
    float left = rects.front().x, bottom = rects.front().y;
    float right = left + rects.front().width, top = bottom + rects.front().height;
    for (const engine::Rect& r : rects) {
        left = std::min(left, r.x);
        bottom = std::min(bottom, r.y);
        right = std::max(right, r.x + r.width);
        top = std::max(top, r.y + r.height);
    }
    return {left, bottom, right - left, top - bottom};
}

// Whether a place in the world other than `places` shows with its centre
// inside `area`: a ring round that area would point at it too.
bool TakesInAnotherPlace(const engine::Rect& area, const engine::Array<engine::Ref<engine::FocusTarget>>& places) {
    bool another = false;
    engine::WorldList<engine::FocusTarget>::ForEachTakingPart([&](const engine::FocusTarget& other) {
        if (another || std::any_of(places.begin(), places.end(), [&](const auto& p) { return p.get() == &other; }))
            return;
        const std::optional<engine::FocusTarget::Area> shows = other.FocusArea();
        another = shows && area.Contains(shows->rect.center());
    });
    return another;
}

// Whether something drawn over `ui[index]` (of another object, off the
// guide's canvas) would take a press at its centre.
bool Covered(const std::vector<engine::UiElement>& ui, std::size_t index, const engine::Canvas& guide) {
    const engine::Vector2 centre = ui[index].rect.center();
    for (std::size_t k = index + 1; k < ui.size(); ++k)
        if (ui[k].canvas != &guide && !ui[k].object->transform().IsChildOf(ui[index].object->transform()) && VisiblyCatchesPresses(ui[k]) &&
            ui[k].rect.Contains(centre))
            return true;
    return false;
}

// Every control the player could press now but the target (a button, or
// none for a place in the world), `margin` wider all round: a hint may cover
// a passing note, never another button.
std::vector<engine::Rect> OtherControls(const std::vector<engine::UiElement>& ui, const engine::UiElement* target,
                                        const engine::Canvas& guide, float margin) {
    std::vector<engine::Rect> controls;
    for (std::size_t k = 0; k < ui.size(); ++k) {
        const engine::UiElement& e = ui[k];
        const bool part = target && (e.button == target->button || e.object->transform().IsChildOf(target->object->transform()));
        if (!e.button || part || e.canvas == &guide || Covered(ui, k, guide)) continue;
        controls.push_back({e.rect.x - margin, e.rect.y - margin, e.rect.width + 2 * margin,
                            e.rect.height + 2 * margin});
    }
    return controls;
}

// Every text the player could read now that is no button's caption: a
// bubble keeps clear of those where it can, and lies over one only where
// nothing else is free.
std::vector<engine::Rect> OtherWords(const std::vector<engine::UiElement>& ui, const engine::Canvas& guide) {
    std::vector<engine::Rect> words;
    for (std::size_t k = 0; k < ui.size(); ++k) {
        const engine::UiElement& e = ui[k];
        if (!e.text || e.text->text.empty() || e.canvas == &guide || Covered(ui, k, guide)) continue;
        bool caption = false;
        for (const engine::Transform* t = &e.object->transform(); t && !caption; t = t->parent())
            caption = t->gameObject().GetComponent<engine::Button>() != nullptr;
        if (!caption) words.push_back(e.rect);
    }
    return words;
}

// Where a world object shows on screen, `radius` pixels about its centre,
// through every camera that renders it; nothing for an object out of view or
// not drawn (a sprite switched off).
std::vector<engine::Rect> OnScreen(const engine::GameObject& object, float radius) {
    std::vector<engine::Rect> rects;
    const engine::SpriteRenderer* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (!object.activeInHierarchy() || (sprite && !engine::TakesPart(*sprite))) return rects;
    engine::WorldList<engine::Camera>::ForEachTakingPart([&](const engine::Camera& camera) {
        const engine::Vector3 at = camera.WorldToScreenPoint(object.transform().position());
        const engine::Rect view = camera.pixelRect();
        if (at.z > 0.0f && view.Contains({at.x, at.y}))
            rects.push_back({at.x - radius, at.y - radius, 2 * radius, 2 * radius});
    });
    return rects;
}

}  // namespace

void FirstVoyageGuide::Start() {
    // Doing the thing is as good as reading about it.
    for (const GuideStep& step : Steps)
        for (const engine::Ref<engine::Button>& target : step.Targets)
            if (target)
                target->AddListener([guide = engine::Ref<FirstVoyageGuide>(*this), name = step.Name] {
                    if (guide) guide->MarkSeen(name);
                });
    Hint->enabled = false;
}

void FirstVoyageGuide::LateUpdate() {
    shown_ = -1;
    std::vector<std::string> seen = SeenSteps();
    const auto isSeen = [&seen](const std::string& name) { return std::find(seen.begin(), seen.end(), name) != seen.end(); };
    for (const GuideStep& step : Steps)
        if (step.DoneWhen && !isSeen(step.Name) && step.DoneWhen()) {
            MarkSeen(step.Name);
            seen.push_back(step.Name);
        }
    std::vector<int> due;  // the steps not seen whose moment has come, in order
    for (int k = 0; k < Steps.Length(); ++k)
        if (!isSeen(Steps[k].Name) && (!Steps[k].DueWhen || Steps[k].DueWhen())) due.push_back(k);
    // The screen is looked at only while a step could be shown: most frames
    // of a voyage have none.
    const bool anyMayShow = std::any_of(due.begin(), due.end(), [this](int k) { return MayShowNow(Steps[k]); });
    Placement at;
    if (anyMayShow) {
        const std::vector<engine::UiElement> ui = engine::VisibleUi();
        for (auto k = due.begin(); k != due.end() && shown_ < 0; ++k) {
            for (const Target& target : TargetsNow(Steps[*k], ui)) {
                if (!PlaceAround(target, Steps[*k], ui, at)) continue;
                shown_ = *k;
                break;
            }
        }
    }
    Showing = shown_ >= 0 ? Steps[shown_].Name : "";
    Hint->enabled = shown_ >= 0;
    if (shown_ < 0) return;
    Words->text = Steps[shown_].Words;
    const float scale = Hint->scaleFactor();
    auto put = [scale](engine::RectTransform& rect, const engine::Rect& pixels) {
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.offsetMin = {pixels.x / scale, pixels.y / scale};
        rect.offsetMax = {(pixels.x + pixels.width) / scale, (pixels.y + pixels.height) / scale};
    };
    put(*Ring, at.ring);
    put(*Bubble, at.bubble);
}

void FirstVoyageGuide::Dismiss() {
    if (shown_ >= 0) MarkSeen(Steps[shown_].Name);
    shown_ = -1;
    Showing = "";
    Hint->enabled = false;
}

bool FirstVoyageGuide::MayShowNow(const GuideStep& step) {
    if (step.Places) return true;
    return std::any_of(step.Targets.begin(), step.Targets.end(), [&step](const engine::Ref<engine::Button>& button) {
        return button && button->enabled && (button->interactable || step.EvenSwitchedOff) &&
               engine::IsShownOnUi(button->gameObject());
    });
}

bool FirstVoyageGuide::Seen(const std::string& step) {
    const std::vector<std::string> seen = SeenSteps();
    return std::find(seen.begin(), seen.end(), step) != seen.end();
}

bool FirstVoyageGuide::AnySeen() { return !SeenSteps().empty(); }

void FirstVoyageGuide::ShowAgain() { engine::Prefs::SetString(kSeenKey, ""); }

void FirstVoyageGuide::MarkSeen(const std::string& step) {
    if (Seen(step)) return;
    const std::string seen = engine::Prefs::GetString(kSeenKey, "");
    engine::Prefs::SetString(kSeenKey, seen.empty() ? step : seen + " " + step);
}

std::vector<FirstVoyageGuide::Target> FirstVoyageGuide::TargetsNow(const GuideStep& step,
                                                                    const std::vector<engine::UiElement>& ui) const {
    std::vector<Target> targets;
    for (const engine::Ref<engine::Button>& button : step.Targets) {
        if (!button || !(button->interactable || step.EvenSwitchedOff)) continue;
        if (const engine::UiElement* drawn = PressableNow(ui, *button, *Hint)) targets.push_back({drawn->rect, drawn});
    }
    if (!step.Places) return targets;
    const engine::Array<engine::Ref<engine::FocusTarget>> places = step.Places();
    std::vector<engine::Rect> shown;
    for (const engine::Ref<engine::FocusTarget>& place : places)
        if (const std::optional<engine::Rect> rect = place ? PlaceNow(*place, ui, *Hint) : std::nullopt)
            shown.push_back(*rect);
    if (shown.empty()) return targets;
    // All in one ring, where it points at nothing else; else one by one.
    const engine::Rect all = Around(shown);
    if (shown.size() > 1 && !TakesInAnotherPlace(all, places)) targets.push_back({all});
    for (const engine::Rect& rect : shown) targets.push_back({rect});
    return targets;
}

bool FirstVoyageGuide::PlaceAround(const Target& drawn, const GuideStep& step,
                                   const std::vector<engine::UiElement>& ui, Placement& at) const {
    const engine::Rect& target = drawn.rect;
    const float scale = Hint->scaleFactor();
    const float margin = Margin * scale, padding = Padding * scale;
    // The screen, less a margin: a bubble never meets its edge.
    const engine::Rect screen{margin, margin, static_cast<float>(engine::Screen::width) - 2 * margin,
                              static_cast<float>(engine::Screen::height) - 2 * margin};
    const engine::Rect ring{target.x - margin, target.y - margin, target.width + 2 * margin,
                            target.height + 2 * margin};
    // The bubble's shapes, best first: tall enough for the words once wrapped
    // at the player's text size, one line as wide as the words where it fits,
    // else as many as they need at the widest; then narrower and taller, for
    // a crowded screen. A line broken at a word leaves room at its end, so a
    // twentieth more letters are counted, and more as the lines get shorter.
    const float widest = std::min(kBubbleWidth * scale, screen.width);
    const float em = Words->fontSize * engine::Text::sizeScale * scale;
    std::vector<engine::Vector2> shapes;
    for (const float share : {1.0f, 0.72f, 0.5f, 0.36f}) {
        const float limit = widest * share;
        if (limit - 2 * padding < 8 * em * kLetterWidth) break;  // a handful of letters a line at least
        const float letters = (share < 1.0f ? 1.15f : 1.05f) * static_cast<float>(step.Words.size());
        const float perLine = std::max(1.0f, std::floor((limit - 2 * padding) / (em * kLetterWidth)));
        const float lines = std::ceil(letters / perLine);
        const float width = lines > 1.0f ? limit : std::min(limit, letters * em * kLetterWidth + 2 * padding);
        const engine::Vector2 shape{width, lines * em * kLineHeight + 2 * padding};
        if (shapes.empty() || shapes.back().x != shape.x) shapes.push_back(shape);
    }
    std::vector<engine::Rect> obstacles = OtherControls(ui, drawn.button, *Hint, margin * 0.5f);
    for (const engine::Ref<engine::GameObject>& object : step.KeepClear)
        if (object)
            for (const engine::Rect& rect : OnScreen(*object, KeepClearRadius * scale)) obstacles.push_back(rect);
    // Clear of what the player reads too where that leaves the bubble near
    // its target (no further off than twice its own height), else clear of
    // the controls alone.
    std::vector<engine::Rect> readable = obstacles;
    for (const engine::Rect& words : OtherWords(ui, *Hint)) readable.push_back(words);
    for (const engine::Vector2& shape : shapes) {
        const std::vector<engine::Rect> places = HintPlaces(ring, shape, screen, margin, readable);
        if (!places.empty() && Apart(places.front(), ring) <= 2 * shape.y + margin) {
            at = {ring, places.front()};
            return true;
        }
    }
    const std::optional<engine::Rect> bubble = PlaceHintClear(ring, shapes, screen, margin, obstacles);
    if (!bubble) return false;
    at = {ring, *bubble};
    return true;
}

}  // namespace starhop
