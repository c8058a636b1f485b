#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/files/Prefs.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/FocusTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/GameObject.h"
#include "game/voyage/FirstVoyageGuide.h"

using namespace starhop;

namespace {

engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent, const engine::RectTransform& rect) {
    engine::GameObject& object = engine::GameObject::Create(name);
    if (parent) object.transform().SetParent(&parent->transform());
    object.AddComponent<engine::RectTransform>(rect);
    return object;
}

engine::Canvas& Screen(const std::string& name, int order) {
    engine::GameObject& object = UiObject(name, nullptr, engine::RectTransform::Stretch({0, 0}, {1, 1}));
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

engine::Button& ButtonOn(engine::Canvas& canvas, const std::string& name, engine::Vector2 anchor) {
    engine::GameObject& object =
        UiObject(name, &canvas.gameObject(), engine::RectTransform::Fixed(anchor, {160, 60}));
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

// A place in the world the focus could press, shown where it is put.
class Spot : public engine::FocusTarget {
public:
    std::optional<engine::Rect> at;
    std::optional<Area> FocusArea() const override {
        if (!at) return std::nullopt;
        return Area{*at, at->width * 0.5f};
    }
    void Press() override {}
};

Spot& SpotAt(const std::string& name, const engine::Rect& at) {
    Spot& spot = engine::GameObject::Create(name).AddComponent<Spot>();
    spot.at = at;
    return spot;
}

bool Near(const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.width - b.width) < 0.5f &&
           std::abs(a.height - b.height) < 0.5f;
}

bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.x >= b.x + b.width || a.x + a.width <= b.x || a.y >= b.y + b.height || a.y + a.height <= b.y;
}

// A view with two buttons, a pop-up screen that can cover it, and the guide
// with a step for each button.
struct GuideFixture {
    engine::Harness harness;
    engine::Canvas& view = Screen("View", 0);
    engine::Button& fly = ButtonOn(view, "Fly", {0.3f, 0.1f});
    engine::Button& map = ButtonOn(view, "Map", {0.7f, 0.1f});
    engine::Canvas& pause = Screen("Pause", 50);
    engine::Canvas& hintCanvas = Screen("Guide", 62);
    FirstVoyageGuide& guide = hintCanvas.gameObject().AddComponent<FirstVoyageGuide>();

    GuideFixture() {
        engine::Image& shade = UiObject("Shade", &pause.gameObject(), engine::RectTransform::Stretch({0, 0}, {1, 1}))
                                   .AddComponent<engine::Image>();
        shade.color = {0, 0, 0, 0.7f};
        pause.enabled = false;
        guide.Hint = hintCanvas;
        guide.Ring = UiObject("Ring", &hintCanvas.gameObject(), {}).GetComponent<engine::RectTransform>();
        // A bubble that catches presses, as the game's does.
        engine::GameObject& bubble = UiObject("Bubble", &hintCanvas.gameObject(), {});
        bubble.AddComponent<engine::Image>();
        bubble.AddComponent<engine::Button>();
        guide.Bubble = bubble.GetComponent<engine::RectTransform>();
        guide.Words = UiObject("Words", &bubble, engine::RectTransform::Stretch({0, 0}, {1, 1}))
                          .AddComponent<engine::Text>();
        guide.Steps = {{"flight", "Fly sets off.", {fly}, {}, nullptr}, {"map", "The map.", {map}, {}, nullptr}};
        harness.Step();
    }
};

}  // namespace

TEST(FirstVoyageGuide, ShowsTheFirstUnseenStepAndGoesWhenItsTargetIsPressed) {
    GuideFixture f;
    EXPECT_EQ(f.guide.Showing, "flight");
    EXPECT_TRUE(f.hintCanvas.enabled);
    EXPECT_EQ(f.guide.Words->text, "Fly sets off.");
    // Beside the target, never over it.
    const engine::Rect target = f.fly.gameObject().RequireComponent<engine::RectTransform>().ScreenRect();
    const engine::Rect bubble = f.guide.Bubble->ScreenRect();
    EXPECT_TRUE(bubble.y >= target.y + target.height || bubble.y + bubble.height <= target.y);

    f.fly.Click();
    f.harness.Step();
    EXPECT_TRUE(FirstVoyageGuide::Seen("flight"));
    EXPECT_EQ(f.guide.Showing, "map");
    f.guide.Dismiss();  // the hint tapped
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "");
    EXPECT_FALSE(f.hintCanvas.enabled);
    EXPECT_EQ(engine::Prefs::GetString(FirstVoyageGuide::kSeenKey), "flight map");

    FirstVoyageGuide::ShowAgain();
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
}

TEST(FirstVoyageGuide, AHintWaitsWhileItsTargetIsCoveredOrHiddenAndComesBack) {
    GuideFixture f;
    f.pause.enabled = true;  // a screen over the view: nothing there can be pressed
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "");
    EXPECT_FALSE(f.hintCanvas.enabled);

    f.pause.enabled = false;
    f.fly.gameObject().SetActive(false);  // the next step's target is still there
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "map");

    f.fly.gameObject().SetActive(true);  // never pressed nor dismissed: due again, first in order
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
    EXPECT_FALSE(FirstVoyageGuide::Seen("flight"));
}

TEST(FirstVoyageGuide, StepsSeenBeforeStayQuiet) {
    GuideFixture f;
    engine::Prefs::SetString(FirstVoyageGuide::kSeenKey, "flight map");  // as an earlier voyage left it
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "");
    EXPECT_FALSE(f.hintCanvas.enabled);
}

TEST(FirstVoyageGuide, AHintNeverLiesOverAScreenShownAboveItsTarget) {
    GuideFixture f;
    ASSERT_EQ(f.guide.Showing, "flight");
    // A pop-up over the middle of the view: the Fly button's centre is clear,
    // but the bubble would sit on the pop-up wherever it went beside it.
    engine::Canvas& popup = Screen("Popup", 10);
    UiObject("Popup Panel", &popup.gameObject(), engine::RectTransform::Stretch({0, 0.2f}, {1, 1}))
        .AddComponent<engine::Image>();
    UiObject("Popup Low", &popup.gameObject(), engine::RectTransform::Stretch({0, 0}, {0.2f, 0.2f}))
        .AddComponent<engine::Image>();
    UiObject("Popup High", &popup.gameObject(), engine::RectTransform::Stretch({0.4f, 0}, {1, 0.2f}))
        .AddComponent<engine::Image>();
    f.harness.Step();
    EXPECT_NE(f.guide.Showing, "flight");
    popup.enabled = false;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
}

TEST(FirstVoyageGuide, AHintCoversNoOtherButtonOfItsOwnScreen) {
    GuideFixture f;
    // A row of buttons right above Fly, on the same screen, where the bubble
    // would sit first.
    engine::Button& talk = ButtonOn(f.view, "Talk", {0.3f, 0.22f});
    engine::Button& trade = ButtonOn(f.view, "Trade", {0.45f, 0.22f});
    f.harness.Step();
    ASSERT_EQ(f.guide.Showing, "flight");
    const engine::Rect bubble = f.guide.Bubble->ScreenRect();
    for (const engine::Button* button : {&f.fly, &f.map, &talk, &trade})
        EXPECT_TRUE(Apart(bubble, button->gameObject().RequireComponent<engine::RectTransform>().ScreenRect()));
}

TEST(FirstVoyageGuide, AHintKeepsOffWhatThePlayerReadsWhereItCan) {
    GuideFixture f;
    // Instructions right above Fly, where the bubble would sit first.
    engine::Text& words = UiObject("Instructions", &f.view.gameObject(),
                                   engine::RectTransform::Fixed({0.3f, 0.3f}, {600, 200}))
                              .AddComponent<engine::Text>();
    words.text = "Drag anywhere to steer.";
    f.harness.Step();
    ASSERT_EQ(f.guide.Showing, "flight");
    const engine::Rect bubble = f.guide.Bubble->ScreenRect();
    const engine::Rect text = words.gameObject().RequireComponent<engine::RectTransform>().ScreenRect();
    EXPECT_TRUE(Apart(bubble, text));
}

TEST(FirstVoyageGuide, AStepWaitsForItsMoment) {
    GuideFixture f;
    bool sick = false;
    f.guide.Steps = {{"pharmacy", "Cure them here.", {f.fly}, {}, [&sick] { return sick; }}};
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "");  // its button is there, but nobody needs it yet
    sick = true;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "pharmacy");
}

TEST(FirstVoyageGuide, AHintWaitsWhileItsTargetIsSwitchedOffUnlessItsStepIsAboutThat) {
    GuideFixture f;
    f.fly.interactable = false;  // the ship under way, say
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "map");  // the next step whose target works
    f.fly.interactable = true;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
    EXPECT_FALSE(FirstVoyageGuide::Seen("flight"));

    f.fly.interactable = false;
    f.guide.Steps[0].EvenSwitchedOff = true;  // why Fly is off: worth saying while it is
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
}

TEST(FirstVoyageGuide, PlacesInTheWorldAreRingedTogetherUntilThePlayerDoesWhatTheHintAsks) {
    GuideFixture f;
    // A column of three planets on the left of the screen the hop may reach,
    // and one far off that it may not, out of the column's way.
    Spot& top = SpotAt("Top", {100, 500, 80, 80});
    Spot& middle = SpotAt("Middle", {100, 350, 80, 80});
    Spot& bottom = SpotAt("Bottom", {100, 200, 80, 80});
    SpotAt("Far", {900, 350, 80, 80});
    engine::Array<engine::Ref<engine::FocusTarget>> reachable = {top, middle, bottom};
    bool picked = false;
    f.guide.Steps = {{.Name = "pick",
                      .Words = "Pick a planet.",
                      .Places = [&reachable] { return reachable; },
                      .DoneWhen = [&picked] { return picked; }},
                     {"flight", "Fly sets off.", {f.fly}, {}, nullptr}};
    f.harness.Step();
    ASSERT_EQ(f.guide.Showing, "pick");
    const float margin = f.guide.Margin * f.hintCanvas.scaleFactor();
    const engine::Rect column{100 - margin, 200 - margin, 80 + 2 * margin, 380 + 2 * margin};
    EXPECT_TRUE(Near(f.guide.Ring->ScreenRect(), column));
    EXPECT_TRUE(Apart(f.guide.Bubble->ScreenRect(), column));

    // A ring round the top and bottom ones would take in the middle one,
    // which the hop may not reach: each is ringed alone.
    reachable = {top, bottom};
    f.harness.Step();
    ASSERT_EQ(f.guide.Showing, "pick");
    EXPECT_TRUE(Near(f.guide.Ring->ScreenRect(), {100 - margin, 500 - margin, 80 + 2 * margin, 80 + 2 * margin}));

    // Hidden, or under a screen: nothing to press there, so the next step.
    top.at = bottom.at = std::nullopt;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "flight");
    top.at = engine::Rect{100, 500, 80, 80};
    f.pause.enabled = true;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "");
    f.pause.enabled = false;
    f.harness.Step();
    EXPECT_EQ(f.guide.Showing, "pick");

    picked = true;  // the player picks one: as good as pressing it
    f.harness.Step();
    EXPECT_TRUE(FirstVoyageGuide::Seen("pick"));
    EXPECT_EQ(f.guide.Showing, "flight");
}
