/*
 * Checks how PointerRouter turns window and finger positions into drawable pixels, and how it
 * merges mouse and fingers into one pointer. The tests feed it raw presses, moves and releases,
 * then begin an Input frame and compare the events that arrive. Whoever pressed first keeps the
 * pointer until it is let go, so the order of the calls decides what is expected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/headless/Harness.h"

using namespace engine;

namespace {

using Action = Input::PointerAction;

struct Event {
    Action action;
    Vector2 position;
    bool operator==(const Event&) const = default;
};

// Begins a new frame on each call, so a second call returns only what was queued since the first.
std::vector<Event> FrameEvents() {
    Input::BeginFrame();
    std::vector<Event> events;
    for (const Input::PointerEvent& e : Input::FrameEvents()) events.push_back({e.action, e.position});
    return events;
}

}  // namespace

TEST(PointerRouter, ConvertsToPixelsFromTheBottomLeft) {
    // A window of 640x360 units on a drawable of twice that.
    const Vector2 window(640, 360), drawable(1280, 720);
    // The result is the centre of the window unit: 0.5 units times 2 is 1 pixel across, and 720 -
    // 1 = 719 up.
    EXPECT_EQ(PointerRouter::FromWindow(0, 0, window, drawable), Vector2(1, 719));
    EXPECT_EQ(PointerRouter::FromWindow(639, 359, window, drawable), Vector2(1279, 1));
    EXPECT_EQ(PointerRouter::FromWindow(10, 20, Vector2(1280, 720), drawable), Vector2(10.5f, 699.5f));
    // Finger positions are fractions from the top left: 0.25 * 1280 = 320, and (1 - 0.25) * 720 =
    // 540.
    EXPECT_EQ(PointerRouter::FromFinger(0.25f, 0.25f, drawable), Vector2(320, 540));
    // Fingers may report a little outside the window.
    EXPECT_EQ(PointerRouter::FromFinger(-0.1f, 1.2f, drawable), Vector2(0, 0));
    EXPECT_EQ(PointerRouter::FromFinger(1.5f, -0.5f, drawable), Vector2(1280, 720));
}

TEST(PointerRouter, WhoeverPressesFirstOwnsThePointer) {
    Harness harness;
    PointerRouter router;
    router.FingerDown(7, {10, 10});
    router.MouseDown({50, 50});   // ignored: the finger holds the pointer
    router.MouseMove({60, 60});
    router.FingerDown(8, {90, 90});  // a second finger
    router.FingerMove(8, {91, 91});
    router.FingerMove(7, {12, 12});
    router.MouseUp({60, 60});
    router.FingerUp(8, {91, 91});
    router.FingerUp(7, {14, 14});
    EXPECT_EQ(FrameEvents(), (std::vector<Event>{{Action::Down, {10, 10}}, {Action::Move, {12, 12}},
                                                 {Action::Up, {14, 14}}}));

    // Finger 7 has let go, so the mouse is heard again, even with no button pressed.
    router.MouseMove({5, 5});  // hover
    router.MouseDown({6, 6});
    router.FingerDown(9, {30, 30});
    router.FingerUp(9, {30, 30});
    router.MouseUp({7, 7});
    EXPECT_EQ(FrameEvents(), (std::vector<Event>{{Action::Move, {5, 5}}, {Action::Down, {6, 6}},
                                                 {Action::Up, {7, 7}}}));
}

TEST(PointerRouter, ReleaseLetsGoWhereThePointerWas) {
    Harness harness;
    PointerRouter router;
    router.MouseDown({20, 30});
    router.MouseMove({25, 35});
    // Release takes no position: the Up event carries the last one reported, (25, 35).
    router.Release();
    router.Release();        // nothing held any more
    router.MouseUp({0, 0});  // the late release from the platform is not a second one
    EXPECT_EQ(FrameEvents(), (std::vector<Event>{{Action::Down, {20, 30}}, {Action::Move, {25, 35}},
                                                 {Action::Up, {25, 35}}}));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}
