/*
 * These tests push SDL events for keys and pad buttons into a hidden window and look at what a
 * menu makes of them. The harness is given that window, so a step takes in the waiting events and
 * runs a frame. Results are seen in three ways: virtual button events noted by an input observer,
 * clicks counted by the button's listener, and a pixel of the screenshot where the focus ring
 * runs. The window is shared by the suite, while the scene, harness and observer are set up anew
 * for each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/MenuButtons.h"
#include "engine/platform/headless/Harness.h"
#include "engine/platform/sdl/GameWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"
#include "tests/engine/render/HiddenWindow.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 180;

// One button on a black screen, in a hidden window that runs the frames, so
// that keys and pad buttons go in as SDL events and the frame comes out as a
// picture.
class MenuFocusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GameWindow::Settings settings = test_support::HiddenWindowSettings(kWidth, kHeight);
        // Gives Space a second meaning, so that a test can tell whether it fast-forwards or
        // presses the focused button.
        settings.keys.push_back({"Space", "FastForward"});
        window_ = GameWindow::Open(settings, openError_);
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no OpenGL here: " << openError_;
        harness = std::make_unique<Harness>(kWidth, kHeight, 1, window_.get());
        GameObject::Create("Camera").AddComponent<Camera>().backgroundColor = Color::black();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>().referenceResolution = Vector2(kWidth, kHeight);
        GameObject& object = GameObject::Create("Button");
        object.transform().SetParent(&canvas.transform());
        // 120x60 pixels, 100 from the left and 60 from the top.
        object.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {0, 0}, {100, 60}, {220, 120}));
        object.AddComponent<Button>().AddListener([this] { ++clicks; });
        // Notes each virtual button by name with "+" for down and "-" for up; events of other
        // kinds are passed over.
        Input::SetObserver([this](const Input::QueuedEvent& event) {
            if (event.kind == Input::QueuedEvent::Kind::Button) held.push_back(event.button + (event.down ? "+" : "-"));
        });
        // Runs a frame before the test body, so there is a picture even for a test that looks
        // before pressing anything.
        harness->Step();
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it has to be taken off before the
        // fixture goes. This also runs after a skipped SetUp, where resetting the empty harness
        // does nothing.
        Input::SetObserver({});
        harness.reset();
    }

    // SDL_PushEvent gives 1 only when the event was queued; 0 means filtered out and a negative
    // number an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        Push(event);
    }
    static void PadButton(SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = 3;
        event.cbutton.button = static_cast<Uint8>(button);
        Push(event);
    }
    // Down, a frame, up, a frame.
    void Stroke(SDL_Scancode key) {
        // Press and release fall in separate frames, so that each is handled by a frame of its
        // own.
        Key(key, true);
        harness->Step();
        Key(key, false);
        harness->Step();
    }
    void Stroke(SDL_GameControllerButton button) {
        PadButton(button, true);
        harness->Step();
        PadButton(button, false);
        harness->Step();
    }
    // Hands over the log and leaves it empty, so each call tells only of what came since the last.
    std::vector<std::string> Held() { return std::exchange(held, {}); }

    // The pixel just left of the button, where the ring runs.
    std::array<int, 3> BesideTheButton() { return test_support::Screenshot(*window_, "starhop-focus").at(95, 90); }

    std::unique_ptr<Harness> harness;
    int clicks = 0;
    std::vector<std::string> held;
    inline static std::unique_ptr<GameWindow> window_;
    inline static std::string openError_;
};

const std::array<int, 3> kBlack{0, 0, 0};

TEST_F(MenuFocusTest, TheRingShowsFromTheFirstKeyUntilATap) {
    // The pixel at (95, 90) is 5 left of the button's edge at x = 100 and halfway down its height
    // from 60 to 120. It shows the camera's black until something has the focus.
    EXPECT_EQ(BesideTheButton(), kBlack);
    Stroke(SDL_SCANCODE_DOWN);
    ASSERT_NE(FocusNavigator::focused(), nullptr);
    const std::array<int, 3> ring = BesideTheButton();
    // The three channels add up to at most 765, so more than 600 asks for a ring that is close to
    // white.
    EXPECT_GT(ring[0] + ring[1] + ring[2], 600) << ring[0] << " " << ring[1] << " " << ring[2];
    // The tap at (5, 5) is well outside the button, so it should take the ring away without a
    // click.
    harness->Tap({5, 5});
    EXPECT_EQ(BesideTheButton(), kBlack);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MenuFocusTest, SpacePressesTheFocusedButtonAndFastForwardsWithoutOne) {
    Stroke(SDL_SCANCODE_SPACE);
    EXPECT_EQ(Held(), (std::vector<std::string>{"FastForward+", "FastForward-"}));
    Stroke(SDL_SCANCODE_TAB);
    Stroke(SDL_SCANCODE_SPACE);
    // Tab has given the button the focus, so the same Space now arrives as Submit and no longer as
    // FastForward. The whole list is compared, which would also show up both being sent.
    EXPECT_EQ(Held(), (std::vector<std::string>{"Next+", "Next-", "Submit+", "Submit-"}));
    EXPECT_EQ(clicks, 1);
    Stroke(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks, 2);
}

// The pad's buttons reach the very virtual buttons the keys do.
TEST_F(MenuFocusTest, PadButtonsWorkTheMenuAsTheirKeysDo) {
    const struct {
        SDL_GameControllerButton pad;
        SDL_Scancode key;
    } same[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_SCANCODE_UP},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_SCANCODE_DOWN},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_SCANCODE_LEFT},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_SCANCODE_RIGHT},
                {SDL_CONTROLLER_BUTTON_A, SDL_SCANCODE_RETURN},
                {SDL_CONTROLLER_BUTTON_B, SDL_SCANCODE_ESCAPE},
                {SDL_CONTROLLER_BUTTON_START, SDL_SCANCODE_ESCAPE}};
    // The directions come first in the table so that the button has the focus by the time A is
    // pressed. Each pad button is stroked and its log emptied before the matching key, which keeps
    // the two records apart.
    for (const auto& [pad, key] : same) {
        Stroke(pad);
        const std::vector<std::string> byPad = Held();
        Stroke(key);
        EXPECT_EQ(byPad, Held()) << SDL_GameControllerGetStringForButton(pad);
        // Two entries, one down and one up; without this check, a pad button and a key that both
        // did nothing would pass as equal.
        EXPECT_EQ(byPad.size(), 2u) << SDL_GameControllerGetStringForButton(pad);
    }
    // The first press brought the focus up; the A buttons and Enters pressed.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
