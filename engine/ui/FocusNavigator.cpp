#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/graphics/Camera.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/input/MenuButtons.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/FocusTarget.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/UiTree.h"
#include "engine/world/ClassStateResets.h"
#include "engine/world/GameObject.h"
#include "engine/world/StateRegistry.h"

namespace engine {

namespace {

// How the player works the menus is no part of a voyage: a new one keeps it.
[[maybe_unused]] const bool kResetWithTheEngine = ClassStateResets::AddSetting([] { FocusNavigator::Reset(); });
// Dumps and scripts see what the focus is on by its object's name, or null.
[[maybe_unused]] const bool kFocusInState = StateRegistry::AddStatic("FocusNavigator.focused", [] {
    const Component* on = FocusNavigator::focused();
    if (!on) on = FocusNavigator::focusedTarget();
    return ToStateValue(on);
});

// The world lies under every canvas.
constexpr int kWorldLayer = std::numeric_limits<int>::min();

// What the focus can reach this frame: buttons and targets in the world, each
// with its rectangle and its layer.
struct Reachable {
    std::vector<Component*> items;
    std::vector<Rect> rects;
    std::vector<int> layers;  // the sorting order of each one's canvas: pop-ups lie above

    std::size_t IndexOf(const Component* item) const {
        return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
    }
    void Add(Component& item, const Rect& rect, int layer) {
        items.push_back(&item);
        rects.push_back(rect);
        layers.push_back(layer);
    }
};

// What a pointer could press: targets in the world where they show and no UI
// that catches presses lies over their centre, then interactable buttons
// that, at their centre, lie under no such UI drawn later that is not part
// of them.
Reachable ReachableNow() {
    const std::vector<UiElement> ui = VisibleUi();
    Reachable reachable;
    WorldList<FocusTarget>::ForEachTakingPart([&](FocusTarget& target) {
        const std::optional<FocusTarget::Area> area = target.FocusArea();
        if (!area) return;
        const Vector2 centre = area->rect.center();
        const bool covered = std::any_of(ui.begin(), ui.end(), [&](const UiElement& above) {
            return CatchesPresses(above) && above.rect.Contains(centre);
        });
        if (!covered) reachable.Add(target, area->rect, kWorldLayer);
    });
    for (std::size_t k = 0; k < ui.size(); ++k) {
        Button* button = ui[k].button;
        if (!button || !button->interactable) continue;
        const Vector2 centre = ui[k].rect.center();
        const bool covered = std::any_of(ui.begin() + static_cast<std::ptrdiff_t>(k) + 1, ui.end(),
                                         [&](const UiElement& above) {
                                             return CatchesPresses(above) && above.rect.Contains(centre) &&
                                                    !above.object->transform().IsChildOf(ui[k].object->transform());
                                         });
        if (!covered) reachable.Add(*button, ui[k].rect, ui[k].canvas ? ui[k].canvas->sortingOrder : 0);
    }
    return reachable;
}

// Where the focus goes when it must land: when it comes up, when what it was
// on has gone, and when buttons appear on a layer above it (a pop-up opening
// over the screen takes the focus; over the world, only a layer that had
// nothing to offer the frame before). It lands on the topmost layer: on the
// first in reading order of the buttons that have just appeared there, else
// on the one nearest to where it was (the next of a row whose button was used
// up), else on the first. Null when it may stay where it is.
Component* FocusToLand(const Reachable& now, const std::vector<Ref<Component>>& before,
                       const std::vector<int>& layersBefore, const Component* focused,
                       const std::optional<Rect>& was) {
    const std::size_t at = now.IndexOf(focused);
    const bool stays = at < now.items.size();
    const auto isNew = [&](std::size_t k) {
        return std::none_of(before.begin(), before.end(),
                            [&](const Ref<Component>& old) { return old.get() == now.items[k]; });
    };
    const auto layerWasThere = [&](int layer) {
        return std::find(layersBefore.begin(), layersBefore.end(), layer) != layersBefore.end();
    };
    const auto topOf = [&](auto&& counts) {
        std::optional<int> top;
        for (std::size_t k = 0; k < now.items.size(); ++k)
            if (counts(k) && (!top || now.layers[k] > *top)) top = now.layers[k];
        return top;
    };
    const std::vector<std::size_t> order = FocusOrder::Reading(now.rects);

    if (const std::optional<int> risen = topOf(isNew)) {
        const bool above = stays && *risen > now.layers[at] && (now.layers[at] != kWorldLayer || !layerWasThere(*risen));
        if (!stays || above)
            for (std::size_t k : order)
                if (now.layers[k] == *risen && isNew(k)) return now.items[k];
    }
    if (stays) return nullptr;
    const std::optional<int> top = topOf([](std::size_t) { return true; });
    if (!top) return nullptr;
    std::vector<std::size_t> pool;
    for (std::size_t k : order)
        if (now.layers[k] == *top) pool.push_back(k);
    if (!was) return now.items[pool.front()];
    const auto distance = [&](std::size_t k) {
        const Vector2 d = now.rects[k].center() - was->center();
        return d.x * d.x + d.y * d.y;
    };
    // Of equals, the first in reading order.
    return now.items[*std::min_element(pool.begin(), pool.end(),
                                       [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); })];
}

Component* Moved(const Reachable& now, Component* from, const std::string& move) {
    const std::size_t here = now.IndexOf(from);
    if (here == now.items.size()) return from;
    using MenuButtons::kDown, MenuButtons::kLeft, MenuButtons::kNext, MenuButtons::kPrevious, MenuButtons::kUp;
    if (move == kNext || move == kPrevious) {
        const std::vector<std::size_t> order = FocusOrder::Reading(now.rects);
        const std::size_t at = static_cast<std::size_t>(std::find(order.begin(), order.end(), here) - order.begin());
        const std::size_t count = order.size();
        return now.items[order[move == kNext ? (at + 1) % count : (at + count - 1) % count]];
    }
    const FocusOrder::Direction direction = move == kUp     ? FocusOrder::Direction::Up
                                            : move == kDown ? FocusOrder::Direction::Down
                                            : move == kLeft ? FocusOrder::Direction::Left
                                                            : FocusOrder::Direction::Right;
    return now.items[FocusOrder::Towards(now.rects, here, direction)];
}

// The menu button that moves the focus this frame: a fresh press, or a held
// one when its repeat comes round.
std::string MoveThisFrame(std::string& repeating, float& repeatIn) {
    constexpr std::array<const char*, 6> kMoves{MenuButtons::kUp,   MenuButtons::kDown, MenuButtons::kLeft,
                                                MenuButtons::kRight, MenuButtons::kNext, MenuButtons::kPrevious};
    for (const char* move : kMoves) {
        if (!Input::GetButtonDown(move)) continue;
        repeating = move;
        repeatIn = FocusNavigator::kRepeatDelay;
        return move;
    }
    if (repeating.empty()) return "";
    if (!Input::GetButton(repeating)) {
        repeating.clear();
        return "";
    }
    repeatIn -= Time::unscaledDeltaTime;
    if (repeatIn > 0.0f) return "";
    repeatIn += FocusNavigator::kRepeatInterval;
    return repeating;
}

}  // namespace

void FocusNavigator::Navigate() {
    for (const Input::PointerEvent& event : Input::FrameEvents())
        if (event.action == Input::PointerAction::Down) Hide();

    const std::string move = MoveThisFrame(repeating_, repeatIn_);
    const bool submit = Input::GetButtonDown(MenuButtons::kSubmit);
    if (!shown_ && move.empty() && !submit) return;

    // Coming up, everything is new.
    if (!shown_) {
        reachableBefore_.clear();
        layersBefore_.clear();
    }
    shown_ = true;
    const Reachable now = ReachableNow();
    Component* focus = focused_.get();
    // A press that brings the focus up, or finds it moved, only shows where it is now.
    Component* landed = FocusToLand(now, reachableBefore_, layersBefore_, focus, focusedRect_);
    const bool lands = landed || now.IndexOf(focus) == now.items.size();
    if (lands) focus = landed;
    reachableBefore_.assign(now.items.begin(), now.items.end());
    layersBefore_ = now.layers;

    if (!lands && !move.empty()) focus = Moved(now, focus, move);
    if (focus != focused_.get()) LetGo();
    focused_ = focus;
    if (focus) focusedRect_ = now.rects[now.IndexOf(focus)];

    if (!lands && submit) {
        if (auto* hold = dynamic_cast<HoldButton*>(focus)) {
            LetGo();
            holding_ = hold->virtualButton;
            static_cast<Button*>(hold)->pressed_ = true;
            Input::SetHeldByUi(holding_, true);
        } else if (auto* button = dynamic_cast<Button*>(focus)) {
            button->Click();
        } else if (auto* target = dynamic_cast<FocusTarget*>(focus)) {
            RunGuarded("a focus press", target->gameObject().name, [target] { target->Press(); });
        }
    }
    if (!holding_.empty() && !Input::GetButton(MenuButtons::kSubmit)) LetGo();
}

Button* FocusNavigator::focused() { return shown_ ? dynamic_cast<Button*>(focused_.get()) : nullptr; }

FocusTarget* FocusNavigator::focusedTarget() {
    return shown_ ? dynamic_cast<FocusTarget*>(focused_.get()) : nullptr;
}

void FocusNavigator::LetGo() {
    if (holding_.empty()) return;
    if (auto* button = dynamic_cast<Button*>(focused_.get())) button->pressed_ = false;
    Input::SetHeldByUi(holding_, false);
    holding_.clear();
}

void FocusNavigator::Hide() {
    LetGo();
    shown_ = false;
    focused_ = nullptr;
    focusedRect_.reset();
    repeating_.clear();
}

void FocusNavigator::Forget() {
    LetGo();
    focused_ = nullptr;
    focusedRect_.reset();
    reachableBefore_.clear();
    layersBefore_.clear();
}

void FocusNavigator::Reset() {
    Hide();
    reachableBefore_.clear();
    layersBefore_.clear();
}

}  // namespace engine
