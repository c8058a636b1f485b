/*
 * Feeds finger events to a TouchMouse and checks the pointer each Frame call returns. Frame is a
 * step in itself: after a lift it reports the pointer up once, then returns nothing, so the order
 * and number of calls matter in these tests.
 */
#include <gtest/gtest.h>

#include "app/starhop-editor/TouchMouse.h"

namespace starhop {
namespace {

// The assertion leaves this helper before an empty optional is dereferenced; the calling test goes
// on.
void ExpectPointer(const std::optional<TouchMouse::Pointer>& p, float x, float y, bool down) {
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->x, x);
    EXPECT_FLOAT_EQ(p->y, y);
    EXPECT_EQ(p->down, down);
}

TEST(TouchMouse, TapBetweenTwoFramesIsOneFrameDownThenOneUp) {
    TouchMouse touch;
    EXPECT_FALSE(touch.Frame());
    touch.FingerDown(3, 100, 50);
    touch.FingerUp(3, 102, 51);
    // Both events came before this frame, so the press is reported at the lifting point, 102, 51,
    // not at 100, 50.
    ExpectPointer(touch.Frame(), 102, 51, true);
    ExpectPointer(touch.Frame(), 102, 51, false);
    EXPECT_FALSE(touch.Frame());  // the mouse has its say again
}

TEST(TouchMouse, FirstFingerOwnsThePointerUntilItLifts) {
    TouchMouse touch;
    touch.FingerDown(1, 10, 10);
    ExpectPointer(touch.Frame(), 10, 10, true);
    touch.FingerDown(2, 500, 500);  // a second finger changes nothing
    touch.FingerMove(2, 600, 600);
    touch.FingerMove(1, 20, 30);
    ExpectPointer(touch.Frame(), 20, 30, true);
    touch.FingerUp(2, 600, 600);
    ExpectPointer(touch.Frame(), 20, 30, true);
    touch.FingerUp(1, 25, 30);
    ExpectPointer(touch.Frame(), 25, 30, false);
    EXPECT_FALSE(touch.Frame());
    touch.FingerDown(2, 40, 40);  // and then another finger may take it
    ExpectPointer(touch.Frame(), 40, 40, true);
}

TEST(TouchMouse, ReleaseLetsGoWhereTheFingerWas) {
    TouchMouse touch;
    touch.FingerDown(1, 10, 10);
    touch.FingerMove(1, 15, 12);
    ExpectPointer(touch.Frame(), 15, 12, true);
    touch.Release();
    ExpectPointer(touch.Frame(), 15, 12, false);
    touch.FingerMove(1, 80, 80);  // the finger no longer drives anything
    EXPECT_FALSE(touch.Frame());
}

}  // namespace
}  // namespace starhop
