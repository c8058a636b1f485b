/*
 * Drives an on-screen button with pointer events and checks what the game reads of it through
 * Input. The fixture puts one HoldButton on a canvas and a Watcher beside it, whose Update turns
 * the three Input queries into a short string. A test queues pointer or key events, calls Next to
 * run one frame and compares the newest string, so all events queued between two calls land in the
 * same frame. The last test leaves the button out and listens to the event queue through an
 * observer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// What the game sees of the button in each Update.
struct Watcher : Behaviour {
    std::vector<std::string> seen;
    void Update() override {
        // The three queries are asked separately, so a press and release inside one frame can read
        // "held down up".
        std::string s = Input::GetButton("FastForward") ? "held" : "-";
        if (Input::GetButtonDown("FastForward")) s += " down";
        if (Input::GetButtonUp("FastForward")) s += " up";
        seen.push_back(s);
    }
};

class HoldButtonTest : public ::testing::Test {
protected:
    HoldButtonTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = GameObject::Create("Fast Forward");
        object.transform().SetParent(&canvas.transform());
        // 200x100 pixels with its lower left corner at (100, 100).
        object.AddComponent<RectTransform>(RectTransform::Stretch({0, 0}, {0, 0}, {100, 100}, {300, 200}));
        button = &object.AddComponent<HoldButton>();
        button->virtualButton = "FastForward";
        watcher = &GameObject::Create("Watcher").AddComponent<Watcher>();
        // This frame runs before the test proper; its entry is dropped so that seen holds only
        // frames the test steps itself.
        harness.Step();
        watcher->seen.clear();
    }
    std::string Next() {
        harness.Step();
        // back() needs an entry, so the Watcher must stay active and update in every Step.
        return watcher->seen.back();
    }

    // Declared first, and so built before the constructor body creates any object.
    Harness harness;
    HoldButton* button = nullptr;
    Watcher* watcher = nullptr;
    // The button spans x 100 to 300 and y 100 to 200: on is its centre, off is outside on both
    // axes.
    const Vector2 on{200, 150}, off{500, 500};
};

TEST_F(HoldButtonTest, HoldsWhilePressedOnIt) {
    harness.Press(on);
    EXPECT_EQ(Next(), "held down");
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(Next(), "held");
    harness.Move(off);  // sliding off lets go...
    EXPECT_EQ(Next(), "- up");
    EXPECT_FALSE(button->pressed());
    harness.Move(on);  // ...and back holds again
    EXPECT_EQ(Next(), "held down");
    harness.Release(on);
    EXPECT_EQ(Next(), "- up");
    EXPECT_EQ(Next(), "-");
}

TEST_F(HoldButtonTest, ATapWithinOneFrameIsSeen) {
    harness.Press(on);
    harness.Release(on);
    EXPECT_EQ(Next(), "held down up");
    EXPECT_EQ(Next(), "-");
}

TEST_F(HoldButtonTest, KeyAndButtonHoldTogether) {
    Input::QueueButton("FastForward", true);
    EXPECT_EQ(Next(), "held down");
    // The button is already held by the key, so a second holder brings no new "down".
    harness.Press(on);
    EXPECT_EQ(Next(), "held");
    Input::QueueButton("FastForward", false);  // the finger still holds it
    EXPECT_EQ(Next(), "held");
    Input::QueueButton("FastForward", true);
    harness.Release(on);  // the key still holds it
    EXPECT_EQ(Next(), "held");
    Input::QueueButton("FastForward", false);
    EXPECT_EQ(Next(), "- up");
}

TEST_F(HoldButtonTest, LetsGoWhenItCannotBePressed) {
    button->interactable = false;
    harness.Press(on);
    EXPECT_EQ(Next(), "-");
    // Ends the refused press and lets a frame pass, so that the next press starts afresh.
    harness.Release(on);
    Next();

    button->interactable = true;
    harness.Press(on);
    EXPECT_EQ(Next(), "held down");
    button->interactable = false;  // with no pointer event in between
    EXPECT_EQ(Next(), "- up");
    button->interactable = true;
    // The "up" came in the frame before, so hiding the button gives no second one.
    button->gameObject().SetActive(false);
    EXPECT_EQ(Next(), "-");
}

TEST(InputObserver, HearsEveryQueuedEventInOrder) {
    Harness harness;
    std::vector<std::string> heard;
    Input::SetObserver([&heard](const Input::QueuedEvent& e) {
        if (e.kind == Input::QueuedEvent::Kind::Pointer)
            heard.push_back("pointer " + std::to_string(static_cast<int>(e.action)) + " " +
                            std::to_string(static_cast<int>(e.position.x)));
        else
            heard.push_back("button " + e.button + (e.down ? " down" : " up"));
    });
    // Actions are written as numbers: 0 for press, 1 for move, 2 for release.
    harness.Press({10, 20});
    Input::QueueButton("FastForward", true);
    harness.Move({30, 40});
    harness.Step();
    Harness again;  // a reset keeps the observer
    harness.Release({50, 60});
    Input::SetObserver(nullptr);
    // Queued after the observer was removed, so it must be absent from the list.
    harness.Press({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"pointer 0 10", "button FastForward down", "pointer 1 30",
                                               "pointer 2 50"}));
}

}  // namespace
