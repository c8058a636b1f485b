#pragma once
// The first-voyage guide: a short hint pointing at the thing to press, the
// first time the player meets each part of a voyage (the map, the flight, a
// stop, its store, the pharmacy, each mini-game). Which hint is due:
// - the first of Steps, in order, that the player has not seen yet, whose
//   moment has come (DueWhen) and whose target can be pressed now;
// - its target: any one of its buttons, or the places in the world it names
//   (the planets a map's next hop may reach), all in one ring where that
//   ring takes in no other place, else any one of them;
// - a target can be pressed now when it is shown, switched on (unless the
//   step is about a control switched off), not lying under another screen
//   and with no pop-up open over its own; with room for the hint beside it
//   that covers no other control the player could press and none of the
//   world objects the step keeps clear (the bubble wraps its words narrower
//   to find such room, and keeps off the words on screen too where that
//   leaves it near its target);
// - one at a time, for as long as its target can be pressed.
// A hint goes when its target is pressed, the player does what it asks
// (DoneWhen) or the hint itself is tapped, and is then seen for good (kept in
// the preferences under kSeenKey). When its target leaves the screen or is
// switched off first, the hint hides and is due again the next time it can
// be pressed. ShowAgain forgets every hint seen.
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
#include "engine/ui/FocusTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Behaviour.h"

namespace starhop {

struct GuideStep {
    std::string Name;   // what the preferences remember it by
    std::string Words;  // what the hint says
    engine::Array<engine::Ref<engine::Button>> Targets = {};
    // World objects the words ask the player to tap (the marks of a map's
    // next row): the bubble keeps clear of those drawn, as of its target.
    engine::Array<engine::Ref<engine::GameObject>> KeepClear = {};
    // When the hint is worth showing (a sick shipmate, say); none: whenever
    // its target can be pressed.
    std::function<bool()> DueWhen = nullptr;
    // The places in the world the words ask the player to press, as they
    // stand now (the planets the next hop may reach), for a step about them
    // rather than about a button.
    std::function<engine::Array<engine::Ref<engine::FocusTarget>>()> Places = nullptr;
    // When the player has done what the words ask without pressing a button
    // (picked a planet): as good as pressing its target.
    std::function<bool()> DoneWhen = nullptr;
    // A step about a control switched off (why it is off) points at it even
    // then; any other waits until its target is switched on.
    bool EvenSwitchedOff = false;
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
    // What a hint may ring: where it shows on screen, and the button drawn
    // there (null for places in the world).
    struct Target {
        engine::Rect rect;
        const engine::UiElement* button = nullptr;
    };
    // Whether a target of the step may be on screen now, found without
    // looking at the whole screen (a shown, switched-on button, or places).
    static bool MayShowNow(const GuideStep& step);
    // The step's targets the player can press now, in the order tried.
    std::vector<Target> TargetsNow(const GuideStep& step, const std::vector<engine::UiElement>& ui) const;
    // The best place beside the target for the step's words that covers none
    // of the objects it keeps clear and no other control of `ui` the player
    // could press; false when there is none.
    bool PlaceAround(const Target& target, const GuideStep& step, const std::vector<engine::UiElement>& ui,
                     Placement& at) const;

    int shown_ = -1;
};

}  // namespace starhop
