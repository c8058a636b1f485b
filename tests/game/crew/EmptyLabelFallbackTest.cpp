#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/crew/EmptyLabelFallback.h"

using namespace engine;
using starhop::EmptyLabelFallback;

namespace {

// Writes its text into the label in every frame's update, as a generator
// does in its first one.
class Writer : public Behaviour {
public:
    Text* label = nullptr;
    std::string text;
    void Update() override { label->text = text; }
};

}  // namespace

// The stand-in shows only where the label would be empty, and is looked at
// after the frame's updates, so what a generator writes in its own update is
// what the player reads.
TEST(EmptyLabelFallback, StandsInOnlyForAnEmptyLabel) {
    struct Case {
        const char* written;
        const char* shown;
    };
    for (const Case c : {Case{"", "someone who gives no name"}, Case{"Ada Shah", "Ada Shah"}}) {
        SCOPED_TRACE(std::string("\"") + c.written + '"');
        Harness harness;
        GameObject& object = GameObject::Create("Name");
        Text& label = object.AddComponent<Text>();
        // The fallback's object comes first, so its updates would run first.
        EmptyLabelFallback& fallback = GameObject::Create("Stand-in").AddComponent<EmptyLabelFallback>();
        fallback.Label = label;
        fallback.Fallback = "someone who gives no name";
        Writer& writer = object.AddComponent<Writer>();
        writer.label = &label;
        writer.text = c.written;
        harness.Step();
        EXPECT_EQ(label.text, c.shown);
        harness.Step();
        EXPECT_EQ(label.text, c.shown) << "and in every frame after";
    }
}
