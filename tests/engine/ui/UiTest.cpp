/*
 * Checks the UI from pointer to listener and from layout to screen. The click tests build a
 * OneButton inside a fresh Harness, then tap, press and release at screen points or click the
 * button by name, and read the result from its click counter, the pressed state or the log. The
 * layout test builds a deeper tree with nested canvases and compares what VisibleUi works out for
 * the whole tree with what each RectTransform works out for itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "engine/world/WorldList.h"

using namespace engine;

namespace {

// A canvas with one 200 × 80 button at the centre of a 1280 × 720 screen.
struct OneButton {
    // Both objects are created as the members are initialised, so a test constructs its Harness
    // before its OneButton.
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& object = GameObject::Create("Go");
    Button* button = nullptr;
    int clicks = 0;

    OneButton() {
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
        object.transform().SetParent(&canvas.transform());
        // Centred on (640, 360), the button covers x 540 to 740 and y 320 to 400.
        object.AddComponent<RectTransform>(RectTransform::Fixed({0.5f, 0.5f}, {200, 80}));
        object.AddComponent<Image>();
        button = &object.AddComponent<Button>();
        // The listener keeps a pointer to this OneButton, which must therefore stay where it is
        // for as long as the button can be clicked.
        button->AddListener([this] { ++clicks; });
    }
};

struct UpdateCounter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST(Ui, ButtonClicksThroughThePointer) {
    Harness harness(1280, 720);
    OneButton ui;
    harness.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 1);

    harness.Tap({640, 450});  // outside the button
    EXPECT_EQ(ui.clicks, 1);

    // Pressed on it, released elsewhere: no click.
    harness.Press({640, 360});
    // A frame between press and release lets the test see the pressed state before the pointer
    // leaves.
    harness.Step();
    EXPECT_TRUE(ui.button->pressed());
    harness.Release({100, 100});
    harness.Step();
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_FALSE(ui.button->pressed());

    // ClickButton returns nothing on success and the reason as text on refusal. The count rises
    // without a Step, so the listeners run inside the call.
    EXPECT_EQ(harness.ClickButton("Go"), std::nullopt);
    EXPECT_EQ(ui.clicks, 2);
}

TEST(Ui, ButtonRefusesClicksWhenNotInteractableOrHidden) {
    Harness harness(1280, 720);
    OneButton ui;
    ui.button->interactable = false;
    harness.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(harness.ClickButton("Go"), "button 'Go' is not interactable");

    // Made uninteractable between press and release: still no click.
    ui.button->interactable = true;
    harness.Press({640, 360});
    harness.Step();
    // The press was accepted while the button was still interactable, so this checks that the
    // release asks again.
    ui.button->interactable = false;
    harness.Release({640, 360});
    harness.Step();
    EXPECT_EQ(ui.clicks, 0);

    ui.button->interactable = true;
    // The button itself is interactable here; only the disabled Canvas component above it stops
    // the click, and the reason given is "hidden".
    ui.canvas.GetComponent<Canvas>()->enabled = false;
    harness.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(harness.ClickButton("Go"), "button 'Go' is hidden");
}

// Whatever a listener throws is logged as a hook's throw is; the listeners
// after it still run, and so does the rest of the frame.
TEST(Ui, AThrowingListenerIsLoggedAndTheClickAndTheFrameGoOn) {
    struct Case {
        const char* what;
        std::function<void()> listener;
        const char* logged;
    };
    // The second case throws an int, which carries no message, so its log line ends after the
    // object's name.
    const Case cases[] = {
        {"a std::exception", [] { throw std::runtime_error("no fuel"); }, "Exception in a click of 'Go': no fuel"},
        {"no std::exception", [] { throw 7; }, "Exception in a click of 'Go'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own Harness, so the log compared below holds the lines of that case
        // only.
        Harness harness(1280, 720);
        OneButton ui;
        ui.button->AddListener(c.listener);
        // Listeners run in the order they were added: the counter of OneButton, the throwing one,
        // then this. Two clicks counted means that both neighbours of the throwing listener ran.
        ui.button->AddListener([&ui] { ++ui.clicks; });
        UpdateCounter& counter = GameObject::Create("Counter").AddComponent<UpdateCounter>();
        harness.Tap({640, 360});
        EXPECT_EQ(ui.clicks, 2);
        EXPECT_EQ(harness.LogLines(), std::vector<std::string>{c.logged});
        EXPECT_EQ(counter.updates, 2) << "the press frame and the click frame";
    }
}

TEST(Ui, VisibleUiLaysOutEachElementAsItsOwnScreenRectDoes) {
    Harness harness(1000, 600);
    // A canvas scaled by its reference size; a panel; an object with no
    // rectangle between the panel and a button; a canvas of its own inside.
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    // The 1000 x 600 screen is 1.25 times this reference on both axes.
    canvas.referenceResolution = {800, 480};
    root.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {1, 1}));
    GameObject& panel = GameObject::Create("Panel");
    panel.transform().SetParent(&root.transform());
    panel.AddComponent<RectTransform>(RectTransform::Stretch({0.1f, 0.2f}, {0.7f, 0.9f}, {5, 7}, {-3, -11}));
    panel.AddComponent<Image>();
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetParent(&panel.transform());
    GameObject& button = GameObject::Create("Button");
    button.transform().SetParent(&holder.transform());
    button.AddComponent<RectTransform>(RectTransform::Fixed({0.25f, 0.75f}, {120, 40}, {3, -2}));
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    GameObject& inner = GameObject::Create("Inner Canvas");
    inner.transform().SetParent(&panel.transform());
    // Here the ratios differ, 1000 / 400 = 2.5 across and 600 / 300 = 2 down, so the inner canvas
    // cannot pass by borrowing the outer one's scale.
    inner.AddComponent<Canvas>().referenceResolution = {400, 300};
    inner.AddComponent<RectTransform>(RectTransform::Stretch({0.5f, 0.5f}, {1, 1}));
    GameObject& label = GameObject::Create("Label");
    label.transform().SetParent(&inner.transform());
    label.AddComponent<RectTransform>(RectTransform::Stretch({0.2f, 0.1f}, {0.9f, 0.6f}, {1, 2}, {-4, -6}));
    label.AddComponent<Image>();
    harness.Step();

    const std::vector<UiElement> ui = VisibleUi();
    // The three are the panel, the button and the label, the objects with an Image; the canvases
    // and the holder add no element.
    ASSERT_EQ(ui.size(), 3u);
    for (const UiElement& element : ui) {
        // EXPECT_EQ allows no tolerance on these floats, so the walk over the tree and ScreenRect
        // must arrive at exactly the same numbers.
        const Rect expected = WorldList<RectTransform>::FirstOn(*element.object)->ScreenRect();
        SCOPED_TRACE(element.object->name);
        EXPECT_EQ(element.rect.x, expected.x);
        EXPECT_EQ(element.rect.y, expected.y);
        EXPECT_EQ(element.rect.width, expected.width);
        EXPECT_EQ(element.rect.height, expected.height);
        EXPECT_EQ(element.scale, element.canvas->scaleFactor());
    }
}
