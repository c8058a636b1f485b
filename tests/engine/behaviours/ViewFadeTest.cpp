// The fade between views: laid on when the cameras change and when the scene
// opens, gone after its seconds, none while Still holds, and a press through
// it still reaches the world behind.
#include <gtest/gtest.h>

#include "engine/behaviours/ViewFade.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

// Two cameras start with one on and one off, and a canvas whose child image covers it stands for
// the fade. The tests only step the harness and flip the cameras, then read the canvas, the
// image's alpha and where a press landed.
class ViewFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = &GameObject::Create("First").AddComponent<Camera>();
        second = &GameObject::Create("Second").AddComponent<Camera>();
        second->enabled = false;
        GameObject& root = GameObject::Create("Fade");
        canvas = &root.AddComponent<Canvas>();
        GameObject& coverObject = GameObject::Create("Cover");
        coverObject.transform().SetParent(&root.transform(), false);
        RectTransform& rect = coverObject.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        cover = &coverObject.AddComponent<Image>();
        // Off here so that presses pass through; the press test turns it on later for contrast.
        cover->raycastTarget = false;
        fade = &root.AddComponent<ViewFade>();
        fade->Cameras = {first, second};
        fade->Shown = canvas;
        fade->Cover = cover;
        fade->Seconds = 0.3f;
        // Without an opening fade the canvas stays off until a test switches the view, so whatever
        // shows comes from the switch.
        fade->FadeOnStart = false;
    }
    // Flipping both keeps exactly one camera on, because SetUp starts them opposite.
    void SwitchView() {
        first->enabled = !first->enabled;
        second->enabled = !second->enabled;
    }

    Harness harness;
    Camera* first = nullptr;
    Camera* second = nullptr;
    Canvas* canvas = nullptr;
    Image* cover = nullptr;
    ViewFade* fade = nullptr;
};

TEST_F(ViewFadeTest, AChangeOfViewFadesInAndIsGoneAfterItsSeconds) {
    // The fade runs on the starting camera first, so the switch that follows counts as a change.
    harness.Step(2);
    EXPECT_FALSE(canvas->enabled);
    SwitchView();
    harness.Step(1);
    EXPECT_TRUE(canvas->enabled);
    const float early = cover->color.a;
    EXPECT_GT(early, 0.7f);
    harness.StepSeconds(0.1f);
    EXPECT_LT(cover->color.a, early);
    // 0.1 + 0.25 = 0.35 seconds, just past the 0.3 the fade lasts.
    harness.StepSeconds(0.25f);
    EXPECT_FALSE(canvas->enabled);
    EXPECT_EQ(fade->Left(), 0.0f);
}

TEST_F(ViewFadeTest, WithReducedMotionTheViewChangesAtOnce) {
    fade->Still = [] { return true; };
    harness.Step(2);
    SwitchView();
    harness.Step(1);
    EXPECT_FALSE(canvas->enabled);
}

TEST_F(ViewFadeTest, APressThroughTheCoverIsAPressOnTheWorld) {
    harness.Step(2);
    SwitchView();
    harness.Step(1);
    ASSERT_TRUE(canvas->enabled);
    harness.Press({640, 360});
    harness.Step(1);
    EXPECT_FALSE(EventSystem::PressLandedOnUi());
    harness.Release({640, 360});
    // The same point pressed again now lands on the UI, which shows that the flag let the first
    // press through and not a cover that was missing there.
    cover->raycastTarget = true;
    harness.Press({640, 360});
    harness.Step(1);
    EXPECT_TRUE(EventSystem::PressLandedOnUi()) << "a picture that catches presses covers the world";
}

}  // namespace
