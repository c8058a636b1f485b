/*
 * Checks how a DialogLine fills its label from the lines that a randomWord splits out of a file.
 * Each case builds a Greeting inside a fresh harness, steps two frames and reads the label, which
 * must hold one of the file's lines without its carriage return, or the fallback when there is
 * nothing to draw. The fields are set before the first step, because the objects' starts run in
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "game/crew/DialogLine.h"
#include "game/crew/randomWord.h"

using namespace engine;
using namespace starhop;

namespace {

constexpr const char* kFallback = "Dock control waves you in.";

// A greeting label drawn from a randomWord holding `file`. With `lineFirst`
// the line's object comes before the generator's, so it starts first and
// must wait for the lines to be read.
struct Greeting {
    randomWord* words = nullptr;
    DialogLine* line = nullptr;
    Text* label = nullptr;

    explicit Greeting(std::optional<std::string> file, bool lineFirst = true) {
        GameObject* lineObject = lineFirst ? &GameObject::Create("Greeting") : nullptr;
        words = &GameObject::Create("Greetings").AddComponent<randomWord>();
        words->textFile = std::move(file);
        if (!lineObject) lineObject = &GameObject::Create("Greeting");
        label = &lineObject->AddComponent<Text>();
        line = &lineObject->AddComponent<DialogLine>();
        line->Lines = words;
        line->Label = label;
        line->Fallback = kFallback;
    }
};

}  // namespace

TEST(DialogLine, DrawsOneLineOfTheFileOnce) {
    const std::vector<std::string> lines = {"Welcome aboard the ring.", "Dock 4 is yours.", "Mind the paint."};
    for (const bool lineFirst : {true, false}) {
        SCOPED_TRACE(lineFirst ? "line starts first" : "generator starts first");
        std::vector<std::string> seen;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            // The seed decides which line is drawn, so a new harness per seed gives 30 independent
            // draws for each start order.
            Harness harness(1280, 720, seed);
            Greeting greeting("Welcome aboard the ring.\r\n\nDock 4 is yours.\n\r\nMind the paint.\n", lineFirst);
            harness.Step(2);
            const std::string drawn = greeting.label->text;
            ASSERT_NE(std::find(lines.begin(), lines.end(), drawn), lines.end()) << '"' << drawn << '"';
            seen.push_back(drawn);
            // A line that drew again in the next frame would overwrite this text, so its survival
            // shows that the label is left alone after the first draw.
            greeting.label->text = "changed";
            harness.Step();
            EXPECT_EQ(greeting.label->text, "changed") << "drawn once, not every frame";
        }
        // Membership was checked per draw; this adds that none of the three lines is out of reach,
        // such as the first or last.
        for (const std::string& line : lines) EXPECT_NE(std::find(seen.begin(), seen.end(), line), seen.end()) << line;
    }
}

TEST(DialogLine, NothingToDrawShowsTheFallback) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        bool noGenerator = false;
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"an empty file", ""},
        {"blank lines only", "\n\r\n\n"},
        {"no generator to draw from", "Hello.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness harness;
        Greeting greeting(c.file);
        // Cleared before the first step, so the line starts with no generator although the file
        // has text.
        if (c.noGenerator) greeting.line->Lines = nullptr;
        harness.Step(2);
        EXPECT_EQ(greeting.label->text, kFallback);
        EXPECT_TRUE(harness.LogLines().empty()) << harness.LogLines().front();
    }
}
