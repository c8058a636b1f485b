#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/ButtonHolders.h"
#include "engine/input/GamepadBindings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/MenuButtons.h"

using namespace engine;

namespace {

using Pad = GamepadBindings::PadButton;
using When = KeyBindings::When;

// Host key numbers for the fixture; any will do.
enum Key { kEscape = 41, kTab = 43, kSpace = 44, kReturn = 40, kF = 9, kUp = 82, kDown = 81, kLeft = 80, kRight = 79 };

// The virtual button edges that reached Input by the next frame, as "Name+" and "Name-".
class Edges : public ::testing::Test {
protected:
    Edges() {
        Input::Reset();
        Input::SetObserver([this](const Input::QueuedEvent& event) {
            if (event.kind == Input::QueuedEvent::Kind::Button) seen.push_back(event.button + (event.down ? "+" : "-"));
        });
        keys.Bind(kEscape, MenuButtons::kCancel);
        keys.Bind(kTab, MenuButtons::kNext);
        keys.Bind(kTab, MenuButtons::kPrevious, When::WithShift);
        keys.Bind(kReturn, MenuButtons::kSubmit);
        keys.Bind(kF, "FastForward");
        keys.Bind(kSpace, "FastForward");
        keys.Bind(kSpace, MenuButtons::kSubmit, When::InMenu);
        keys.Bind(kUp, MenuButtons::kUp);
        keys.Bind(kDown, MenuButtons::kDown);
        keys.Bind(kLeft, MenuButtons::kLeft);
        keys.Bind(kRight, MenuButtons::kRight);
    }
    ~Edges() override {
        Input::SetObserver({});
        Input::Reset();
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    void Tap(int key, bool shift = false, bool inMenu = false) {
        keys.Key(key, true, shift, inMenu);
        keys.Key(key, false, shift, inMenu);
    }

    std::vector<std::string> seen;
    ButtonHolders holders;
    KeyBindings keys{holders};
    GamepadBindings pads{holders};
};

TEST_F(Edges, AButtonHeldByTwoControlsIsHeldUntilBothLetGo) {
    keys.Key(kF, true, false, false);
    keys.Key(kSpace, true, false, false);
    keys.Key(kF, true, false, false);  // the key's repeat
    keys.Key(kF, false, false, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"FastForward+"}));
    keys.Key(kSpace, false, false, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"FastForward-"}));

    // A key and a pad on one button.
    keys.Key(kReturn, true, false, false);
    pads.Button(0, Pad::South, true);
    keys.Key(kReturn, false, false, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Submit+"}));
    pads.Button(0, Pad::South, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Submit-"}));

    keys.Key(kEscape, false, false, false);  // a release never pressed here
    keys.Key(999, true, false, false);        // a key bound to nothing
    EXPECT_TRUE(Take().empty());
}

TEST_F(Edges, SpaceIsSubmitWhileAMenuHasTheFocusAndFastForwardElsewhere) {
    Tap(kSpace, false, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"FastForward+", "FastForward-"}));
    Tap(kSpace, false, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Submit+", "Submit-"}));
    // Settled as the key goes down: the focus coming up while Space is held
    // lets go of fast-forward all the same.
    keys.Key(kSpace, true, false, false);
    keys.Key(kSpace, false, false, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"FastForward+", "FastForward-"}));
    // Keys with no menu button are themselves in a menu; Shift picks Shift+Tab's.
    Tap(kF, false, true);
    Tap(kTab, true, false);
    Tap(kTab, false, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"FastForward+", "FastForward-", "Previous+", "Previous-", "Next+",
                                                "Next-"}));
}

// A gamepad's buttons reach the very virtual buttons the keyboard's do.
TEST_F(Edges, PadButtonsHoldWhatTheirKeysHold) {
    const struct {
        Pad pad;
        int key;
    } same[] = {{Pad::South, kReturn}, {Pad::East, kEscape}, {Pad::Start, kEscape}, {Pad::DpadUp, kUp},
                {Pad::DpadDown, kDown}, {Pad::DpadLeft, kLeft},  {Pad::DpadRight, kRight}};
    for (const auto& [pad, key] : same) {
        pads.Button(3, pad, true);
        pads.Button(3, pad, false);
        const std::vector<std::string> byPad = Take();
        Tap(key);
        EXPECT_EQ(byPad, Take()) << "pad button " << static_cast<int>(pad);
        EXPECT_EQ(byPad.size(), 2u);
    }
    pads.Button(3, Pad::North, true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(GamepadBindings::ParseButton("DpadLeft"), Pad::DpadLeft);
    EXPECT_EQ(GamepadBindings::ParseButton("A"), std::nullopt);
}

TEST_F(Edges, TheStickMovesOnceAPushAndNeverFlickers) {
    using Axis = GamepadBindings::Axis;
    for (float x : {0.2f, 0.49f, 0.6f, 0.9f, 0.4f, 0.36f, 0.5f}) pads.AxisMoved(1, Axis::LeftX, x);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Right+"}));
    pads.AxisMoved(1, Axis::LeftX, 0.1f);
    pads.AxisMoved(1, Axis::LeftX, -0.8f);  // straight across
    pads.AxisMoved(1, Axis::LeftX, -1.0f);
    pads.AxisMoved(1, Axis::LeftY, -0.7f);  // up is negative
    EXPECT_EQ(Take(), (std::vector<std::string>{"Right-", "Left+", "Up+"}));
    // A second pad pushes on its own.
    pads.AxisMoved(2, Axis::LeftY, 0.7f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Down+"}));
    // Unplugged mid-push, the first pad lets go of all it held; the other holds on.
    pads.Button(1, Pad::South, true);
    Take();
    pads.Disconnected(1);
    std::vector<std::string> letGo = Take();
    std::sort(letGo.begin(), letGo.end());
    EXPECT_EQ(letGo, (std::vector<std::string>{"Left-", "Submit-", "Up-"}));
    pads.AxisMoved(1, Axis::LeftX, 0.0f);
    EXPECT_TRUE(Take().empty());
    holders.ReleaseAll();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Down-"}));
}

TEST_F(Edges, TheGameSeesThemAsHeldVirtualButtons) {
    pads.Button(0, Pad::DpadDown, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown(MenuButtons::kDown));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton(MenuButtons::kDown));
    EXPECT_FALSE(Input::GetButtonDown(MenuButtons::kDown));
    pads.Button(0, Pad::DpadDown, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp(MenuButtons::kDown));
}

}  // namespace
