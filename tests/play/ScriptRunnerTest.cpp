/*
 * Runs whole scripts on a headless engine and checks their exit status, output and error text.
 * BuildDeck sets up a small scene whose behaviours count frames, presses and fast-forward, and the
 * STARHOP macros publish those counts as state that a script can expect or dump. Play() builds a
 * new harness per script, while class-wide counts survive from run to run, so the deck has to
 * reset them. The last test goes the other way: it records input given to the harness directly,
 * then replays the script and compares the final states.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/world/Behaviour.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/core/Random.h"
#include "engine/loop/SceneManager.h"
#include "engine/world/StateRegistry.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "play/ScriptRecorder.h"
#include "play/ScriptRunner.h"
#include "play/StateSnapshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Counts what the pointer does, as a behaviour of the game would see it.
class PointerWatch : public Behaviour {
public:
    // Class-wide, so it appears as PointerWatch.presses with no object in its path and lives on
    // after a scene is gone.
    inline static int presses = 0;
    inline static int frames = 0;
    // The one random number drawn while the deck is built; it reveals which seed was in force at
    // that moment.
    inline static int rolled = 0;
    // Belongs to the object, so it starts again from zero with each new deck without being reset.
    int heldFrames = 0;
    Vector3 lastPress{0.0f};
    // A reference reads in state as the name of the object it points to, here "Main Camera".
    Ref<GameObject> target;

    void Update() override {
        ++frames;
        // True only in the frame where the press arrives, so a long hold counts as one press and
        // lastPress keeps the point where it began, whatever moves follow.
        if (Input::GetMouseButtonDown(0)) {
            ++presses;
            lastPress = Input::mousePosition();
        }
        // Counts the press frame too, but not the one in which the release arrives: a tap takes
        // two frames and adds one here.
        if (Input::GetMouseButton(0)) ++heldFrames;
    }
};
// STARHOP_STATE publishes a class-wide value under Class.member; STARHOP_FIELD below publishes an
// object's own under Object/Class.member.
STARHOP_STATE(PointerWatch, presses);
STARHOP_STATE(PointerWatch, frames);
STARHOP_STATE(PointerWatch, rolled);
STARHOP_FIELD(PointerWatch, heldFrames);
STARHOP_FIELD(PointerWatch, lastPress);
STARHOP_FIELD(PointerWatch, target);

// Fast-forward the way the game does it: ten times while the button is held.
class Throttle : public Behaviour {
public:
    inline static int fastFrames = 0;
    void Update() override {
        const bool fast = Input::GetButton("FastForward");
        // Set again every frame, so the scale falls back to 1 in the first frame that sees the
        // button up.
        Time::timeScale = fast ? 10.0f : 1.0f;
        if (fast) ++fastFrames;
    }
};
STARHOP_STATE(Throttle, fastFrames);

// Carries a number that tells objects of the same name apart, to show which of them a path
// resolves to.
class Marker : public Behaviour {
public:
    int id = 0;
};
STARHOP_FIELD(Marker, id);

// Makes a 200 by 80 widget under the parent, anchored at a fraction of it. On the 1280 by 720
// screen the anchor {0.25, 0.1} gives the point (320, 72), where a click on Go lands. Order of
// creation matters to callers, since a later sibling can cover an earlier one.
GameObject& Widget(const std::string& name, Transform& parent, Vector2 anchor) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent);
    object.AddComponent<RectTransform>(RectTransform::Fixed(anchor, {200, 80}));
    return object;
}

// Class-wide fields outlive scenes; the deck starts them afresh, and draws
// once while it is built.
void BuildDeck() {
    // Without this a second Play() in the same test would go on counting from the first one's
    // totals.
    PointerWatch::presses = PointerWatch::frames = Throttle::fastFrames = 0;
    // The seed test repeats this draw with the same range; another draw before it, or a changed
    // range, would break the match.
    PointerWatch::rolled = Random::Range(0, 1000000);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.AddComponent<Camera>();
    GameObject& mapCamera = GameObject::Create("Map Camera");
    // Starts disabled, so only Main Camera shows the scene, and gives the tests a false value to
    // read.
    mapCamera.AddComponent<Camera>().enabled = false;

    GameObject& beacon = GameObject::Create("Beacon");
    // Straight ahead of the camera, so it is seen in the middle of the screen, at (640, 360).
    // Behind sits at the same distance on the other side and cannot be tapped.
    beacon.transform().localPosition = {0.0f, 0.0f, 10.0f};
    beacon.AddComponent<PointerWatch>().target = &camera;
    GameObject::Create("Behind").transform().localPosition = {0.0f, 0.0f, -10.0f};
    GameObject::Create("Throttle").AddComponent<Throttle>();

    GameObject& hud = GameObject::Create("HUD");
    hud.AddComponent<Canvas>();
    hud.AddComponent<RectTransform>();
    Text& status = Widget("Status", hud.transform(), {0.5f, 0.9f}).AddComponent<Text>();
    status.text = "ready";
    GameObject& go = Widget("Go", hud.transform(), {0.25f, 0.1f});
    // The click leaves a trace in state, in the preferences and in the log, so a script can check
    // all three. The listener holds status by reference, which works because the text and the
    // button belong to the same scene.
    go.AddComponent<Button>().AddListener([&status] {
        status.text = "went";
        Prefs::SetString("Last", "Go");
        Log::Write("Go was clicked");
    });
    Widget("Locked", hud.transform(), {0.5f, 0.1f}).AddComponent<Button>().interactable = false;
    // Holding this widget presses the same virtual button as the script's key command, so Throttle
    // reacts to either.
    Widget("Fast", hud.transform(), {0.75f, 0.1f}).AddComponent<HoldButton>().virtualButton = "FastForward";
    // Shares its place with Over, which is made later and lies on top, so a click on Under has to
    // be refused.
    Widget("Under", hud.transform(), {0.1f, 0.5f}).AddComponent<Button>();
    GameObject& off = Widget("Off", hud.transform(), {0.1f, 0.3f});
    off.AddComponent<Button>();
    off.SetActive(false);
    Widget("Over", hud.transform(), {0.1f, 0.5f}).AddComponent<Button>();

    GameObject& pause = GameObject::Create("Pause Menu");
    // The canvas is off while Resume itself stays active, which makes it hidden for another reason
    // than the switched-off button above.
    pause.AddComponent<Canvas>().enabled = false;
    pause.AddComponent<RectTransform>();
    Widget("Resume", pause.transform(), {0.5f, 0.5f}).AddComponent<Button>();

    // The inactive twin comes first, so reading id 2 proves that active objects are preferred; the
    // two plain Pairs are both active, and there the first, id 1, wins.
    GameObject& sleepingTwin = GameObject::Create("Twin");
    sleepingTwin.AddComponent<Marker>().id = 1;
    sleepingTwin.SetActive(false);
    GameObject::Create("Twin").AddComponent<Marker>().id = 2;
    GameObject::Create("Pair").AddComponent<Marker>().id = 1;
    GameObject::Create("Pair").AddComponent<Marker>().id = 2;
    // This button has no Marker, and the later object of its name has no Button, so each path has
    // to find the one that carries its field.
    Widget("Namesake", hud.transform(), {0.9f, 0.9f}).AddComponent<Button>().interactable = false;
    Widget("Pair", hud.transform(), {0.9f, 0.7f}).AddComponent<Button>();  // after two plain objects of the name
    GameObject::Create("Namesake").AddComponent<Marker>().id = 4;
    GameObject& sleeper = GameObject::Create("Sleeper");
    sleeper.AddComponent<Marker>().id = 3;
    sleeper.SetActive(false);
}

void BuildSecond() { GameObject::Create("Second Camera").AddComponent<Camera>(); }

struct Outcome {
    // The runner's exit status: passed, failed on an expectation, or malformed.
    int status;
    std::string out, errors;
};

// Runs a script on a fresh engine with the test scenes.
Outcome Play(const std::string& text, std::uint64_t seed = 1) {
    Harness harness(1280, 720, seed);
    // The registry is shared across tests, so scenes registered by others are removed first. Deck
    // then has index 0 and is the scene a script starts in, and Second has index 1.
    SceneManager::ClearRegistry();
    SceneManager::Register("Deck", BuildDeck);
    SceneManager::Register("Second", BuildSecond);
    std::ostringstream out, errors;
    ScriptRunner runner(harness, out, errors);
    const int status = runner.Run(text, "test");
    return {status, out.str(), errors.str()};
}

// A dump is a single line beginning with a brace, so log lines in the output are passed over. With
// no dump at all the text stays empty and parse() throws, so callers check the run's status first.
nlohmann::json LastDump(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty() && line.front() == '{') last = line;
    return nlohmann::json::parse(last);
}

}  // namespace

TEST(ScriptRunner, PlaysTheFirstSceneAndReadsItsState) {
    const Outcome run = Play(
        "expect Scene.name == Deck\n"
        "expect Scene.index == 0\n"
        "frames 1\n"
        "expect Camera/Main Camera.enabled == true\n"
        "expect Camera/Map Camera.enabled == false\n"
        "expect Canvas/HUD.shown == true\n"
        "expect Canvas/Pause Menu.shown == false\n"
        "expect Text/Status.text == ready\n"
        "expect Button/Locked.interactable == false\n"
        "expect Button/Fast.interactable == true\n"
        "expect Beacon/PointerWatch.target == Main Camera\n"
        "expect GameObject/Sleeper.active == false\n"
        "expect Sleeper/Marker.id == 3\n"
        "click Go\n"
        "expect Text/Status.text == went\n"
        "expect Prefs/Last == Go\n"
        "log\n"
        "dump\n");
    // ASSERT, because a script that stopped early has no dump for the code below to read.
    ASSERT_EQ(run.status, ScriptRunner::kPassed) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.out.find("Go was clicked\n"), std::string::npos) << run.out;
    const nlohmann::json dump = LastDump(run.out);
    EXPECT_EQ(dump["Scene.name"], "Deck");
    EXPECT_EQ(dump["Time.timeScale"], 1);
    // One frame from "frames 1" and two from the click, for its press and its release; expect, log
    // and dump take none.
    EXPECT_EQ(dump["PointerWatch.frames"], 3);
    EXPECT_EQ(dump["Text/Status.text"], "went");
    EXPECT_EQ(dump["Prefs/Last"], "Go");
    EXPECT_EQ(dump["Beacon/PointerWatch.lastPress"], "(320, 72, 0)");
    EXPECT_EQ(dump["Button/Go.interactable"], true);
}

TEST(ScriptRunner, FramesAdvanceOnlyAtTheFixedFrameTime) {
    struct Case {
        const char* script;
        int frames;
    };
    // Waiting is counted in frames of a sixtieth of a second: 0.5 gives 30, and 0.01, less than
    // one frame, still gives 1. A hold adds a frame for the release, so 0.5 seconds take 31 and
    // zero seconds take 1. Press, move, key and dump only queue or print and advance nothing.
    const Case cases[] = {
        {"frames 0", 0},     {"frames 7", 7},         {"wait 1", 60},        {"wait 0.5", 30},
        {"wait 0.01", 1},    {"tap Beacon", 2},       {"click Go", 2},       {"hold Beacon 0.5", 31},
        {"hold Go 0", 1},    {"press 1 1\nmove 2 2", 0}, {"key FastForward down\ndump", 0},
    };
    for (const Case& c : cases) {
        // The check is added as the script's last line, so it runs in the state its commands left
        // behind.
        const Outcome run = Play(std::string(c.script) + "\nexpect PointerWatch.frames == " + std::to_string(c.frames));
        EXPECT_EQ(run.status, ScriptRunner::kPassed) << c.script << ": " << run.errors;
    }
}

TEST(ScriptRunner, PointerGoesWhereTheObjectIsSeen) {
    // Held frames add up across the script: 1 for the tap, 30 for the half-second hold, then 2 for
    // the frames after press and move, 33 in all. The release frame adds none, and the move leaves
    // lastPress at the point of the press.
    const Outcome run = Play(
        "tap Beacon\n"
        "expect PointerWatch.presses == 1\n"
        "expect Beacon/PointerWatch.lastPress == (640, 360, 0)\n"
        "expect Beacon/PointerWatch.heldFrames == 1\n"
        "hold Beacon 0.5\n"
        "expect PointerWatch.presses == 2\n"
        "expect Beacon/PointerWatch.heldFrames == 31\n"
        "press 100 50\n"
        "frames 1\n"
        "move 300 200\n"
        "frames 1\n"
        "release 300 200\n"
        "frames 1\n"
        "expect Beacon/PointerWatch.lastPress == (100, 50, 0)\n"
        "expect Beacon/PointerWatch.heldFrames == 33\n");
    EXPECT_EQ(run.status, ScriptRunner::kPassed) << run.errors;
}

TEST(ScriptRunner, VirtualButtonsFromKeysAndHoldButtons) {
    // The key is down for ten frames, then holding the widget for half a second adds 30, which
    // makes 40. Both end with a frame in which the button is up, and that frame puts the time
    // scale back to 1.
    const Outcome run = Play(
        "key FastForward down\n"
        "frames 10\n"
        "expect Time.timeScale == 10\n"
        "key FastForward up\n"
        "frames 1\n"
        "expect Time.timeScale == 1\n"
        "expect Throttle.fastFrames == 10\n"
        "hold Fast 0.5\n"
        "expect Throttle.fastFrames == 40\n"
        "expect Time.timeScale == 1\n");
    EXPECT_EQ(run.status, ScriptRunner::kPassed) << run.errors;
}

TEST(ScriptRunner, ScenesLoadAtTheEndOfTheNextFrame) {
    // The scene command only asks for the change: Deck is still current right after it, and runs
    // the next frame in full before Second replaces it. That is why PointerWatch has counted 5 + 1
    // frames.
    const Outcome run = Play(
        "frames 5\n"
        "scene Second\n"
        "expect Scene.name == Deck\n"
        "frames 1\n"
        "expect Scene.name == Second\n"
        "expect Scene.index == 1\n"
        "expect Camera/Second Camera.enabled == true\n"
        "expect PointerWatch.frames == 6\n"  // class-wide fields outlive the scene
        "dump\n");
    ASSERT_EQ(run.status, ScriptRunner::kPassed) << run.errors;
    // The old scene's objects must leave the state together with the scene.
    EXPECT_FALSE(LastDump(run.out).contains("Camera/Main Camera.enabled"));
}

TEST(ScriptRunner, SharedNamesShowTheFirstActiveObjectWithThePath) {
    // The name is resolved anew for every path and command: the click passes over the two plain
    // Pairs and reaches the button of that name.
    const Outcome run = Play(
        "expect Twin/Marker.id == 2\n"
        "expect Pair/Marker.id == 1\n"
        "expect GameObject/Twin.active == true\n"
        "expect Namesake/Marker.id == 4\n"  // the first of that name that has the field
        "expect Button/Namesake.interactable == false\n"
        "click Pair\n");
    EXPECT_EQ(run.status, ScriptRunner::kPassed) << run.errors;
}

TEST(ScriptRunner, SeedCoversTheFirstSceneAndRunsRepeat) {
    // Works out the expected number with the same draw the deck makes, right after the same
    // seeding.
    Random::InitState(7);
    const int expected = Random::Range(0, 1000000);
    const std::string script = "seed 7\nframes 3\ntap Beacon\nexpect PointerWatch.rolled == " +
                               std::to_string(expected) + "\ndump\n";
    // Play() seeds its harness with 1 here, so the number matches only if the script's own seed
    // takes effect before the first scene is built. Comparing the complete output covers
    // everything the dump contains.
    const Outcome first = Play(script), second = Play(script);
    EXPECT_EQ(first.status, ScriptRunner::kPassed) << first.errors;
    EXPECT_EQ(first.out, second.out);
    // With no seed line in the script, the seed given to the harness stays in force.
    EXPECT_EQ(Play("expect PointerWatch.rolled == " + std::to_string(expected), 7).status, ScriptRunner::kPassed);
}

// An expectation that does not hold has its own status, apart from the one for scripts that cannot
// be carried out.
TEST(ScriptRunner, FailedExpectStopsWithExitOne) {
    const Outcome run = Play(
        "frames 1\n"
        "expect Text/Status.text == \"ready \"\n"
        "dump\n");
    EXPECT_EQ(run.status, ScriptRunner::kFailed);
    // The quotes keep the trailing space, and it is the only difference from the actual text; the
    // message quotes both sides so that it can be seen.
    EXPECT_EQ(run.errors, "test:2: expect failed: Text/Status.text == \"ready \", but it is \"ready\"\n");
    // The dump on the next line never ran.
    EXPECT_EQ(run.out, "");

    const Outcome number = Play("frames 2\nexpect PointerWatch.frames >= 3\n");
    EXPECT_EQ(number.status, ScriptRunner::kFailed);
    EXPECT_EQ(number.errors, "test:2: expect failed: PointerWatch.frames >= 3, but it is 2\n");
}

TEST(ScriptRunner, UnknownNamesStopWithExitTwoAndTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Nearly all of these lines parse, and fail only when they meet the scene: a missing or
    // inactive object, a point no camera shows, a covered button, an unknown path or an unsuitable
    // value. A command named nowhere, such as frobnicate, is caught by the parser, yet reports in
    // the same form.
    const Case cases[] = {
        {"frames 1\nscene Bridge", "test:2: no scene named 'Bridge' (scenes: Deck, Second)"},
        {"tap Nothing", "test:1: cannot tap: no active object named 'Nothing'"},
        {"tap Sleeper", "test:1: cannot tap: no active object named 'Sleeper'"},
        {"tap Behind", "test:1: cannot tap: 'Behind' is not on screen (no enabled camera shows it)"},
        {"tap Resume", "test:1: cannot tap: 'Resume' is not on screen (its canvas is hidden)"},
        {"hold Nothing 1", "test:1: cannot hold: no active object named 'Nothing'"},
        {"click Locked", "test:1: cannot click: button 'Locked' is not interactable"},
        {"click Resume", "test:1: cannot click: button 'Resume' is hidden"},
        {"click Beacon", "test:1: cannot click: 'Beacon' is not a button"},
        {"click Off", "test:1: cannot click: button 'Off' is hidden (switched off)"},
        {"click Under", "test:1: cannot click: button 'Under' is covered by 'Over'"},
        {"expect Text/Status.txt == ready", "test:1: no state at 'Text/Status.txt' (paths like it: Text/Status.text)"},
        {"expect Nowhere == 1", "test:1: no state at 'Nowhere' (dump lists every path)"},
        {"expect PointerWatch.frames == lots", "test:1: PointerWatch.frames is a number; 'lots' is not"},
        {"expect Canvas/HUD.shown == yes", "test:1: Canvas/HUD.shown is true or false, not 'yes'"},
        {"expect Text/Status.text < z", "test:1: Text/Status.text is a string: compare it with == or !="},
        {"frames 1\nfrobnicate\ndump", "test:2: unknown command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        const Outcome run = Play(c.script);
        EXPECT_EQ(run.status, ScriptRunner::kMalformed) << c.script;
        // Compares the beginning only, so the error may go on after the part a row gives.
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << c.script << " gave: " << run.errors;
    }
}

TEST(ScriptRunner, MalformedLineStopsBeforeAnythingRuns) {
    const Outcome run = Play("click Go\ndump\nwait forever\n");
    EXPECT_EQ(run.status, ScriptRunner::kMalformed);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.errors.find("test:3: "), std::string::npos) << run.errors;
}

TEST(ScriptRunner, UnreadableFileIsMalformed) {
    // No scene needs registering, as the run ends before one would be built.
    Harness harness;
    std::ostringstream out, errors;
    ScriptRunner runner(harness, out, errors);
    EXPECT_EQ(runner.RunFile("/nonexistent/play.script"), ScriptRunner::kMalformed);
    // The message has the path but no line number, since no line was read.
    EXPECT_EQ(errors.str(), "/nonexistent/play.script: cannot read the script\n");
}

// A run recorded through the input queue replays to the same state.
TEST(ScriptRecorder, RecordedPlayReplaysToTheSameState) {
    std::string script, recordedDump;
    {
        Harness harness(1280, 720);
        SceneManager::ClearRegistry();
        SceneManager::Register("Deck", BuildDeck);
        SceneManager::Register("Second", BuildSecond);
        // The recorder only writes this seed into the script; the generator has to be seeded
        // separately with the same 42, as is done next.
        ScriptRecorder recorder(42, 1280, 720);
        // Started as the script runner starts a script: seed, then the first scene.
        Random::InitState(42);
        ScriptRunner::BuildFirstScene();
        // FrameStepped() follows each single Step(), so the recorder can tell which frame an input
        // came before.
        auto step = [&](int frames) {
            for (int k = 0; k < frames; ++k) {
                harness.Step();
                recorder.FrameStepped();
            }
        };
        step(3);
        // A fractional position, to show that the script keeps it exactly.
        harness.Press({640.25f, 360.0f});
        step(1);
        // Both happen before the same frame, at a point beyond the 720 pixel height; they must be
        // written in this order and with the position unchanged.
        harness.Move({700.0f, 1000.0f});
        harness.Release({700.0f, 1000.0f});
        step(5);
        // The point is worked out from the button as it is shown now; Go has to be on screen,
        // because the result is dereferenced at once.
        harness.Press(*Harness::ScreenPointOf(*GameObject::Find("Go")));
        step(1);
        harness.Release(*Harness::ScreenPointOf(*GameObject::Find("Go")));
        // Queued together with the release above, with no step between them, so a pointer event
        // and a button event share one frame.
        Input::QueueButton("FastForward", true);
        step(12);
        Input::QueueButton("FastForward", false);
        step(2);
        script = recorder.Text();
        recordedDump = StateSnapshot::Capture().ToJson();
    }
    // Runs of frames without input are merged, so twelve steps become "frames 12", and a line for
    // the final dump is added at the end.
    EXPECT_EQ(script,
              "# Recorded play at 1280x720; replay it with: starhop --script FILE --size 1280x720\n"
              "seed 42\n"
              "frames 3\n"
              "press 640.25 360\n"
              "frames 1\n"
              "move 700 1000\n"
              "release 700 1000\n"
              "frames 5\n"
              "press 320 72\n"
              "frames 1\n"
              "release 320 72\n"
              "key FastForward down\n"
              "frames 12\n"
              "key FastForward up\n"
              "frames 2\n"
              "dump\n");
    const Outcome first = Play(script), second = Play(script);
    ASSERT_EQ(first.status, ScriptRunner::kPassed) << first.errors;
    // The replay prints nothing but its dump, so its entire output can be compared with the state
    // captured while recording.
    EXPECT_EQ(first.out, recordedDump + "\n");
    EXPECT_EQ(second.out, first.out);
    const nlohmann::json dump = LastDump(first.out);
    // Proves that the recording contained something worth replaying: the click arrived, the button
    // was down for 12 frames, and the pointer was pressed twice. Two equal but idle runs would
    // pass the comparison above as well.
    EXPECT_EQ(dump["Text/Status.text"], "went");
    EXPECT_EQ(dump["Throttle.fastFrames"], 12);
    EXPECT_EQ(dump["PointerWatch.presses"], 2);
}
