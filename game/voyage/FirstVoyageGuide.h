#pragma once
// The first-voyage guide: a short hint pointing at the thing to press, the
// first time the player meets each part of a voyage (the map, the flight, a
// stop, its store, the pharmacy, each mini-game). Which hint is due:
// - the first of Steps, in order, that the player has not seen yet, whose
//   moment has come (DueWhen) and whose target (any one of its buttons) can
//   be pressed now: shown, not lying under another screen and with no pop-up
//   open over its own; with room for the hint beside it that covers no other
//   control the player could press and none of the world objects the step
//   keeps clear (the bubble wraps its words narrower to find such room, and
//   keeps off the words on screen too where that leaves it near its target);
// - one at a time, for as long as its target can be pressed.
// A hint goes when its target is pressed or the hint itself is tapped, and
// is then seen for good (kept in the preferences under kSeenKey). When its
// target leaves the screen first, the hint hides and is due again the next
// time. ShowAgain forgets every hint seen.
//
// The hint is a ring around the target and a bubble of words beside it,
// never over it (HintPlacement), both on the guide's own canvas.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Behaviour.h"

namespace starhop {

struct GuideStep {
    std::string Name;   // what the preferences remember it by
    std::string Words;  // what the hint says
    engine::Array<engine::Ref<engine::Button>> Targets;
    // World objects the words ask the player to tap (the marks of a map's
    // next row): the bubble keeps clear of those drawn, as of its target.
    engine::Array<engine::Ref<engine::GameObject>> KeepClear = {};
    // When the hint is worth showing (a sick shipmate, say); none: whenever
    // its target can be pressed.
    std::function<bool()> DueWhen = nullptr;
};

class FirstVoyageGuide : public engine::Behaviour {
public:
    static constexpr const char* kSeenKey = "GuideSeen";

    engine::Array<GuideStep> Steps;
    engine::Ref<engine::Canvas> Hint;           // the guide's canvas, shown while a step is due
    engine::Ref<engine::RectTransform> Ring;    // placed around the target
    engine::Ref<engine::RectTransform> Bubble;  // placed beside it
    engine::Ref<engine::Text> Words;
    float Margin = 8.0f;    // reference pixels between the ring and the target, and the bubble and the ring
    float Padding = 14.0f;  // reference pixels around the words inside the bubble
    float KeepClearRadius = 44.0f;  // reference pixels around each object a step keeps clear

    // The step shown now, or "" when none is.
    std::string Showing;

    void Start() override;
    void LateUpdate() override;

    // UI action: the hint tapped.
    void Dismiss();

    static bool Seen(const std::string& step);
    static bool AnySeen();
    // "Show the guide again": every step is due once more.
    static void ShowAgain();

private:
    void MarkSeen(const std::string& step);
    // Where the ring and the bubble go, in screen pixels, for a target there.
    struct Placement {
        engine::Rect ring, bubble;
    };
    // The best place beside the target, as drawn, for the step's words that
    // covers none of the objects it keeps clear and no other control of `ui`
    // the player could press; false when there is none.
    bool PlaceAround(const engine::UiElement& target, const GuideStep& step, const std::vector<engine::UiElement>& ui,
                     Placement& at) const;

    int shown_ = -1;
};

}  // namespace starhop
