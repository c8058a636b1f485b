#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/MenuButtons.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/FocusTarget.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"

using namespace engine;

namespace {

using Direction = FocusOrder::Direction;

// A small menu, in pixels from the bottom left:
//
//     A  B
//     C  D
//     E-----
const std::vector<Rect> kMenu = {
    {100, 400, 200, 80},  // A
    {400, 400, 200, 80},  // B
    {100, 250, 200, 80},  // C
    {400, 250, 200, 80},  // D
    {100, 100, 500, 80},  // E, as wide as both columns
};
enum { A, B, C, D, E };

TEST(FocusOrder, ArrowsGoToTheNearestButtonThatWayAndWrapWithinTheirRowOrColumn) {
    const struct {
        std::size_t from;
        Direction direction;
        std::size_t to;
    } moves[] = {
        {A, Direction::Right, B}, {A, Direction::Down, C},  {C, Direction::Down, E},   {D, Direction::Left, C},
        {D, Direction::Up, B},    {E, Direction::Up, C},    {C, Direction::Right, D},
        // Wrapping: to the far end of the row or column...
        {B, Direction::Right, A}, {A, Direction::Left, B},  {A, Direction::Up, E},     {B, Direction::Up, E},
        {E, Direction::Down, A},
        // ...and staying put with nothing in it.
        {E, Direction::Left, E},  {E, Direction::Right, E},
    };
    for (const auto& [from, direction, to] : moves)
        EXPECT_EQ(FocusOrder::Towards(kMenu, from, direction), to)
            << "from " << from << " towards " << static_cast<int>(direction);
    EXPECT_EQ(FocusOrder::Towards({kMenu[A]}, 0, Direction::Down), 0u);
}

TEST(FocusOrder, AWideButtonOverANarrowPairStepsIntoThePairNotPastIt) {
    //     Play
    //   Rec  Cred
    //   Settings
    const std::vector<Rect> menu = {
        {470, 358, 340, 64}, {470, 274, 164, 64}, {646, 274, 164, 64}, {470, 190, 340, 64}};
    EXPECT_EQ(FocusOrder::Towards(menu, 0, Direction::Down), 1u);
    EXPECT_EQ(FocusOrder::Towards(menu, 2, Direction::Down), 3u);
    EXPECT_EQ(FocusOrder::Towards(menu, 3, Direction::Up), 1u);
    EXPECT_EQ(FocusOrder::Towards(menu, 2, Direction::Up), 0u);
    EXPECT_EQ(FocusOrder::Towards(menu, 1, Direction::Right), 2u);
}

TEST(FocusOrder, ReadingOrderTakesRowsFromTheTopEachFromTheLeft) {
    EXPECT_EQ(FocusOrder::Reading(kMenu), (std::vector<std::size_t>{A, B, C, D, E}));
    // Listed in any order, and a row of uneven heights, still reads the same.
    const std::vector<Rect> shuffled = {kMenu[E], {400, 380, 200, 120}, kMenu[C], kMenu[A], kMenu[D]};
    EXPECT_EQ(FocusOrder::Reading(shuffled), (std::vector<std::size_t>{3, 1, 2, 4, 0}));
    EXPECT_TRUE(FocusOrder::Reading({}).empty());
}

// The same menu as real buttons on a canvas.
class FocusNavigatorTest : public ::testing::Test {
protected:
    FocusNavigatorTest() {
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const char* names[] = {"A", "B", "C", "D", "E"};
        for (std::size_t k = 0; k < kMenu.size(); ++k) buttons[names[k]] = &Add(names[k], kMenu[k]);
        harness.Step();
    }

    template <class T = Button>
    T& Add(const std::string& name, const Rect& r, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetParent(&(parent ? *parent : *canvas).transform());
        object.AddComponent<RectTransform>(
            RectTransform::Stretch({0, 0}, {0, 0}, {r.x, r.y}, {r.x + r.width, r.y + r.height}));
        T& button = object.AddComponent<T>();
        button.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }

    // Presses and lets go of a menu button over two frames, as a key does.
    void Key(const char* menuButton) {
        Input::QueueButton(menuButton, true);
        harness.Step();
        Input::QueueButton(menuButton, false);
        harness.Step();
    }
    std::string Focused() const {
        const Button* focused = FocusNavigator::focused();
        return focused ? focused->gameObject().name : "none";
    }

    Harness harness;
    GameObject* canvas = nullptr;
    std::map<std::string, Button*> buttons;
    std::vector<std::string> clicked;
};

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheFocusAndTheNextMoveIt) {
    EXPECT_EQ(Focused(), "none");
    Key(MenuButtons::kDown);
    EXPECT_EQ(Focused(), "A");
    const struct {
        const char* key;
        const char* focused;
    } steps[] = {{MenuButtons::kDown, "C"},     {MenuButtons::kRight, "D"}, {MenuButtons::kDown, "E"},
                 {MenuButtons::kNext, "A"},     {MenuButtons::kPrevious, "E"}, {MenuButtons::kPrevious, "D"},
                 {MenuButtons::kUp, "B"}};
    for (const auto& [key, focused] : steps) {
        Key(key);
        EXPECT_EQ(Focused(), focused) << "after " << key;
    }
    EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusNavigatorTest, SubmitClicksTheFocusedButtonOnceAndATapHidesTheFocus) {
    Key(MenuButtons::kSubmit);  // brings the focus up, clicks nothing
    EXPECT_TRUE(clicked.empty());
    Key(MenuButtons::kRight);
    Key(MenuButtons::kSubmit);
    EXPECT_EQ(clicked, (std::vector<std::string>{"B"}));

    harness.Tap({5, 5});  // on no button
    EXPECT_EQ(Focused(), "none");
    EXPECT_FALSE(FocusNavigator::shown());
    Key(MenuButtons::kSubmit);
    EXPECT_EQ(clicked, (std::vector<std::string>{"B"}));
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, SkipsButtonsThatCannotBeClicked) {
    buttons["C"]->interactable = false;
    buttons["D"]->gameObject().SetActive(false);
    // B lies under a panel; a picture a press passes through covers nothing.
    GameObject& panel = GameObject::Create("Panel");
    panel.transform().SetParent(&canvas->transform());
    panel.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {0, 0}, {350, 350}, {700, 700}));
    panel.AddComponent<Image>();
    GameObject& fade = GameObject::Create("Fade");
    fade.transform().SetParent(&canvas->transform());
    fade.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
    fade.AddComponent<Image>().raycastTarget = false;

    std::vector<std::string> visited;
    Key(MenuButtons::kNext);
    for (int k = 0; k < 3; ++k) {
        visited.push_back(Focused());
        Key(MenuButtons::kNext);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "E", "A"}));
    EXPECT_EQ(Focused(), "E");
    Key(MenuButtons::kUp);
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, WhenTheFocusedButtonGoesTheFocusMovesToWhatAppeared) {
    Key(MenuButtons::kDown);
    Key(MenuButtons::kDown);
    EXPECT_EQ(Focused(), "C");
    // A pop-up over the menu, with two buttons of its own.
    GameObject& popUp = GameObject::Create("Pop-up");
    popUp.transform().SetParent(&canvas->transform());
    popUp.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
    popUp.AddComponent<Image>();
    Add("No", {700, 300, 150, 60}, &popUp);
    Add("Yes", {500, 300, 150, 60}, &popUp);
    harness.Step();
    EXPECT_EQ(Focused(), "Yes");
    Key(MenuButtons::kRight);
    EXPECT_EQ(Focused(), "No");
    Key(MenuButtons::kDown);  // nothing else is reachable
    EXPECT_EQ(Focused(), "No");

    popUp.SetActive(false);
    harness.Step();
    EXPECT_EQ(Focused(), "A");
    // A button used up hands the focus to its nearest neighbour.
    Key(MenuButtons::kRight);
    Key(MenuButtons::kDown);
    EXPECT_EQ(Focused(), "D");
    buttons["D"]->interactable = false;
    harness.Step();
    EXPECT_EQ(Focused(), "B");
    // A new scene keeps a player on the keys: the focus stays shown and
    // lands on the new scene's first button.
    FocusNavigator::Forget();
    EXPECT_EQ(Focused(), "none");
    harness.Step();
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, AHeldArrowRepeats) {
    Key(MenuButtons::kNext);
    Input::QueueButton(MenuButtons::kNext, true);
    harness.Step();
    EXPECT_EQ(Focused(), "B");
    // The first repeat after the delay, then one every interval.
    harness.StepSeconds(FocusNavigator::kRepeatDelay + FocusNavigator::kRepeatInterval * 2.5f);
    EXPECT_EQ(Focused(), "E");
    Input::QueueButton(MenuButtons::kNext, false);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(FocusNavigatorTest, SubmitOnAHoldButtonHoldsItsVirtualButtonWhileHeld) {
    auto& hold = Add<HoldButton>("Hold", {700, 100, 100, 80});
    hold.virtualButton = "FastForward";
    Key(MenuButtons::kDown);
    Key(MenuButtons::kDown);
    Key(MenuButtons::kDown);
    Key(MenuButtons::kRight);
    ASSERT_EQ(Focused(), "Hold");
    Input::QueueButton(MenuButtons::kSubmit, true);
    harness.Step(3);
    EXPECT_TRUE(Input::GetButton("FastForward"));
    EXPECT_TRUE(hold.pressed());
    Input::QueueButton(MenuButtons::kSubmit, false);
    harness.Step();
    EXPECT_FALSE(Input::GetButton("FastForward"));
    EXPECT_FALSE(hold.pressed());
    EXPECT_TRUE(clicked.empty());
}

// A place in the world the focus may rest on, shown where the test says.
class Spot : public FocusTarget {
public:
    Rect rect;
    bool shows = true;
    int presses = 0;

    std::optional<Area> FocusArea() const override {
        if (!shows) return std::nullopt;
        return Area{rect, rect.width * 0.5f};
    }
    void Press() override { ++presses; }
};

// The menu, with two spots in the world above its top row.
class FocusTargetTest : public FocusNavigatorTest {
protected:
    FocusTargetTest() {
        left = &AddSpot("Left Spot", {150, 560, 100, 100});
        right = &AddSpot("Right Spot", {450, 560, 100, 100});
        harness.Step();
    }
    static Spot& AddSpot(const std::string& name, const Rect& r) {
        Spot& spot = GameObject::Create(name).AddComponent<Spot>();
        spot.rect = r;
        return spot;
    }
    Spot* left = nullptr;
    Spot* right = nullptr;
};

TEST_F(FocusTargetTest, ArrowsReachTargetsInTheWorldAndSubmitPressesThem) {
    // Coming up, the focus lands on a button: the world lies under the UI.
    Key(MenuButtons::kDown);
    EXPECT_EQ(Focused(), "A");
    Key(MenuButtons::kUp);
    EXPECT_EQ(FocusNavigator::focused(), nullptr);
    ASSERT_EQ(FocusNavigator::focusedTarget(), left);
    EXPECT_TRUE(FocusNavigator::hasFocus());
    Key(MenuButtons::kRight);
    EXPECT_EQ(FocusNavigator::focusedTarget(), right);
    Key(MenuButtons::kSubmit);
    EXPECT_EQ(right->presses, 1);
    EXPECT_EQ(left->presses, 0);
    EXPECT_TRUE(clicked.empty());
    // Tab reads the world and the buttons as one screen, top row first.
    Key(MenuButtons::kNext);
    EXPECT_EQ(Focused(), "A");
    Key(MenuButtons::kDown);
    Key(MenuButtons::kUp);
    Key(MenuButtons::kUp);
    EXPECT_EQ(FocusNavigator::focusedTarget(), left);

    // A target that stops showing hands the focus to the nearest button.
    left->shows = false;
    harness.Step();
    EXPECT_EQ(Focused(), "A");
    Key(MenuButtons::kUp);
    EXPECT_EQ(FocusNavigator::focusedTarget(), right);  // the hidden one is out of reach
}

TEST_F(FocusTargetTest, ATargetUnderUiThatTakesPressesIsOutOfReach) {
    GameObject& panel = GameObject::Create("Panel");
    panel.transform().SetParent(&canvas->transform());
    panel.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {0, 0}, {100, 540}, {700, 700}));
    Image& image = panel.AddComponent<Image>();
    Key(MenuButtons::kDown);
    Key(MenuButtons::kUp);
    EXPECT_EQ(Focused(), "E");  // past the covered spots, round A's column
    // A picture that lets presses through covers nothing: down from E now
    // wraps to the top of its column, the spot.
    image.raycastTarget = false;
    Key(MenuButtons::kDown);
    EXPECT_EQ(FocusNavigator::focusedTarget(), left);
}

TEST_F(FocusTargetTest, AFocusInTheWorldYieldsToAPopUpButNotToOneMoreControl) {
    buttons["B"]->interactable = false;
    Key(MenuButtons::kUp);
    Key(MenuButtons::kUp);
    ASSERT_EQ(FocusNavigator::focusedTarget(), left);
    // A control that becomes pressable among those already there (the way a
    // choice in the world may enable one) leaves the focus where it is.
    buttons["B"]->interactable = true;
    harness.Step();
    EXPECT_EQ(FocusNavigator::focusedTarget(), left);

    // A pop-up on a canvas of its own takes it.
    GameObject& popUp = GameObject::Create("Pop-up Canvas");
    popUp.AddComponent<Canvas>().sortingOrder = 10;
    Add("Okay", {900, 100, 150, 60}, &popUp);
    harness.Step();
    EXPECT_EQ(Focused(), "Okay");
    EXPECT_EQ(left->presses, 0);
}

}  // namespace
