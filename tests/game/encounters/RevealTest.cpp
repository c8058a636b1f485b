/*
 * Steps the letter-by-letter reveal of the encounter screens and the typewriter demo through
 * frames of 0.01 s and checks which prefix is on show at chosen moments. A screen starts its
 * reveal in its first frame, and only if its own object carries a text label; the reveal writes
 * there while the dialogue label gets the whole text at once. HasRoutines tells whether a reveal
 * or the short wait after a skip is still going. The checks sit between two letters, not on the
 * frame where one is due, so rounding in the summed frame times does not decide them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/world/World.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Text.h"
#include "game/encounters/store4.h"
#include "game/encounters/store7.h"
#include "game/encounters/Typewriter.h"
#include "game/encounters/textCrawling.h"
#include "game/voyage/Settings.h"
#include "tests/game/encounters/EncounterFixtures.h"

using namespace engine;
using namespace starhop;
using namespace starhop::testing;

namespace {

constexpr float kFrame = 0.01f;

// A store4 screen whose dialogue is `dialogue` and whose own object carries
// the reveal's label; its first frame (the composition) has run.
class RevealTest : public ::testing::Test {
protected:
    // The pool is cut down to the given text before the first frame, so the draw can pick nothing
    // else. The returned screen belongs to the harness's world and is valid only as long as the
    // fixture's harness.
    store4& Revealing(const std::string& dialogue) {
        store4& screen = BuildScreen<store4>(true);
        screen.store8Dialogue = {dialogue};
        harness.Step(1, kFrame);
        return screen;
    }
    // Reads the label on the screen's own object, not storeOwnerDialogue. It needs a screen built
    // with that label, as the result of GetComponent is used unchecked.
    static std::string Shown(const Behaviour& screen) { return screen.gameObject().GetComponent<Text>()->text; }
    void Frames(int frames) { harness.Step(frames, kFrame); }

    Harness harness;
};

TEST_F(RevealTest, OneLetterPerDelayAndTheEndOneDelayAfterTheWholeText) {
    store4& screen = Revealing("abc");
    EXPECT_EQ(screen.fullText, "abc");
    EXPECT_EQ(screen.storeOwnerDialogue->text, "abc");
    struct Sample {
        int frames;  // since the start, 0.01 s each
        const char* shown;
        bool running;
    };
    // The letters come 0.1 s apart, at about frames 10, 20 and 30, and the routine ends near 40.
    // Each sample lies five frames from the nearest of these: at 35 the text is complete but the
    // last delay is still running, at 45 it is over.
    const Sample samples[] = {{0, "", true},     {5, "", true},     {15, "a", true},
                              {25, "ab", true},  {35, "abc", true}, {45, "abc", false}};
    int at = 0;
    for (const Sample& s : samples) {
        // The samples count from the start while Frames counts from now, so only the difference is
        // stepped: from 5 to 15 is ten frames.
        Frames(s.frames - at);
        at = s.frames;
        EXPECT_EQ(Shown(screen), s.shown) << "at " << s.frames * kFrame << " s";
        EXPECT_EQ(screen.HasRoutines(), s.running) << "at " << s.frames * kFrame << " s";
    }
}

TEST_F(RevealTest, WithReducedMotionTheWholeTextShowsAtOnce) {
    // Stored before the screen is built, so that the setting is in place when the first frame
    // starts the reveal.
    Settings::Store(Settings::kMotionKey, 1);
    store4& screen = Revealing("abc");
    EXPECT_EQ(Shown(screen), "abc");
    Frames(15);  // the one delay after the whole text
    EXPECT_FALSE(screen.HasRoutines());
}

// An empty text does not end the reveal at once: it still waits one delay of 0.1 s, so it is
// running after 5 frames and finished after 15.
TEST_F(RevealTest, EmptyTextIsOneEmptyStepAndOneDelay) {
    store4& screen = Revealing("");
    Frames(5);
    EXPECT_EQ(Shown(screen), "");
    EXPECT_TRUE(screen.HasRoutines());
    Frames(10);
    EXPECT_FALSE(screen.HasRoutines());
}

TEST_F(RevealTest, SkipFreezesThePrefixOnShow) {
    store4& screen = Revealing("abc");
    Frames(25);
    ASSERT_EQ(Shown(screen), "ab");
    screen.SkipToNextText();
    Frames(100);
    EXPECT_EQ(Shown(screen), "ab");
    EXPECT_EQ(screen.fullText, "abc");
    EXPECT_FALSE(screen.HasRoutines());  // the short wait it starts is over too
}

// The screens keep currentText to themselves; every one of them reveals
// through this routine, so a screen's stand-in shows what a stopped reveal
// leaves there: the prefix on show, not the whole text and not nothing.
class RevealingScreen : public Behaviour {
public:
    std::string fullText = "abcd";
    std::string currentText = "abcd";  // as the screens set it before the reveal
    float delay = 0.1f;
    // The routine writes its progress into currentText through this call, and it outlives Start,
    // so the strings it works on are members and not locals.
    void Start() override { StartCoroutine(RevealScreenText(*this, fullText, delay, currentText)); }
};

TEST_F(RevealTest, CurrentTextHoldsTheShownPrefixAfterASkip) {
    struct Case {
        int frames;  // 0.01 s each before the skip
        const char* held;
    };
    // With four letters due at frames 10, 20, 30 and 40, stopping at 15 leaves "a" and at 25 "ab".
    // The case with 0 frames shows that the first step already replaces the initial "abcd" with
    // the empty prefix.
    for (const Case c : {Case{0, ""}, Case{15, "a"}, Case{25, "ab"}, Case{45, "abcd"}}) {
        SCOPED_TRACE(c.frames);
        GameObject& object = GameObject::Create("Stand-in");
        Text& label = object.AddComponent<Text>();
        RevealingScreen& screen = object.AddComponent<RevealingScreen>();
        harness.Step(1, kFrame);
        Frames(c.frames);
        screen.StopAllCoroutines();
        // Long enough for the whole reveal of about 0.5 s, so a routine that had survived the stop
        // would have reached "abcd" by now.
        Frames(50);
        EXPECT_EQ(screen.currentText, c.held);
        EXPECT_EQ(label.text, c.held);
        // The cases share one harness, so each removes its object and runs a frame before the next
        // one builds its own.
        Destroy(object);
        harness.Step(1, kFrame);
    }
}

TEST_F(RevealTest, SkipWithoutARevealChangesNothingVisible) {
    store7& screen = BuildScreen<store7>();  // no label of its own: no reveal
    harness.Step(1, kFrame);
    EXPECT_FALSE(screen.HasRoutines());
    const std::vector<std::string> before = {screen.store7Text->text, screen.store7LocationName->text,
                                             screen.store7TalkButton->text, screen.storeOwnerDialogue->text,
                                             screen.storeDescription->text};
    screen.SkipToNextText();
    // The skip starts a short wait even when there was no reveal to stop; it is over within ten
    // frames and leaves the five labels alone.
    EXPECT_TRUE(screen.HasRoutines());
    Frames(10);
    EXPECT_FALSE(screen.HasRoutines());
    EXPECT_EQ((std::vector<std::string>{screen.store7Text->text, screen.store7LocationName->text,
                                        screen.store7TalkButton->text, screen.storeOwnerDialogue->text,
                                        screen.storeDescription->text}),
              before);
}

TEST_F(RevealTest, TimeScaleZeroHoldsTheRevealAndTheDemo) {
    store4& screen = Revealing("abc");
    GameObject& demo = GameObject::Create("Demo");
    demo.AddComponent<Text>();
    demo.AddComponent<textCrawling>();
    Frames(15);
    ASSERT_EQ(Shown(screen), "a");
    const std::string demoShown = demo.GetComponent<Text>()->text;
    // Without a letter on show, the later checks that the demo holds still and then grows would
    // say little.
    ASSERT_FALSE(demoShown.empty());
    // Frames still run at scale 0 but bring no game time, so 200 of them must not add a letter.
    Time::timeScale = 0.0f;
    Frames(200);
    EXPECT_EQ(Shown(screen), "a");
    EXPECT_EQ(demo.GetComponent<Text>()->text, demoShown);
    Time::timeScale = 1.0f;
    // The time gathered before the pause counts: 0.15 s plus 0.10 s makes 0.25 s, which is past
    // the second letter and short of the third.
    Frames(10);
    EXPECT_EQ(Shown(screen), "ab");
    EXPECT_GT(demo.GetComponent<Text>()->text.size(), demoShown.size());
}

class TypewriterDemoTest : public ::testing::Test {
protected:
    // The demo's lines in the order it shows them, compared exactly; the third has no blank after
    // "3.".
    const std::vector<std::string> kLines = {
        "1. Quil's super awesome custom typewriter script", "2. You can click to skip to the next text",
        "3.All text is stored in a single string array", "4. Ok, now we can continue", "5. End Kappa"};

    void SetUp() override {
        GameObject& object = GameObject::Create("Demo");
        label = &object.AddComponent<Text>();
        demo = &object.AddComponent<textCrawling>();
        harness.Step(1, kFrame);
    }
    // Runs until the current line's steps are over.
    void Finish() {
        // The limit keeps a routine that does not end from hanging the test. The longest line, the
        // first with 48 letters, takes 49 steps of three frames, or 147 frames, well below 1000.
        for (int k = 0; k < 1000 && demo->HasRoutines(); ++k) harness.Step(1, kFrame);
    }

    Harness harness;
    Text* label = nullptr;
    textCrawling* demo = nullptr;
};

TEST_F(TypewriterDemoTest, PressesStepThroughTheLinesAndWrapAfterTheFifth) {
    EXPECT_EQ(label->text, "");
    Finish();
    EXPECT_EQ(label->text, kLines[0]);
    // Seven presses go once past the end: press 4 shows the fifth line, press 5 is back at index 0
    // and press 7 ends at index 2.
    for (int press = 1; press <= 7; ++press) {
        demo->SkipToNextText();
        EXPECT_EQ(label->text, "") << "press " << press;  // a new line starts from no letters
        Finish();
        EXPECT_EQ(label->text, kLines[press % 5]) << "press " << press;
    }
}

TEST_F(TypewriterDemoTest, PressCutsTheLineShortAndTheLastLineTakes13Steps) {
    harness.Step(9, kFrame);  // three steps of 0.03 s: "1. "
    EXPECT_EQ(label->text, "1. ");
    // No frame runs between the presses, so each one cuts off a line that has just begun. Four
    // presses from index 0 lead to the fifth line.
    for (int press = 0; press < 4; ++press) demo->SkipToNextText();
    EXPECT_EQ(label->text, "");
    // The line has 12 letters and 12 x 3 = 36 frames bring the last one; the extra frame absorbs
    // rounding. The final wait ends at frame 39, which the three frames further down pass by one.
    harness.Step(37, kFrame);  // 12 steps in: the whole line, one wait to go
    EXPECT_EQ(label->text, "5. End Kappa");
    EXPECT_TRUE(demo->HasRoutines());
    harness.Step(3, kFrame);  // 13 x 0.03 = 0.39 s
    EXPECT_FALSE(demo->HasRoutines());
}

}  // namespace
