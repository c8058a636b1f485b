// The monkey's two halves: the rules it checks after every frame catch each
// way of breaking them, and what it plays (rotations included) replays from
// the script it records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/GameObject.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/voyage/ShipStats.h"
#include "play/Monkey.h"
#include "play/MonkeyChecks.h"
#include "play/ScriptRecorder.h"
#include "play/ScriptRunner.h"
#include "play/StateSnapshot.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/builders/Scenes.h"

namespace starhop {
namespace {

using engine::GameObject;

// Sets a canvas's enabled flag by its object's name, so a case can bring up a pop-up or an end
// screen without playing towards it. The object must exist and carry a Canvas, as both lookups are
// dereferenced directly.
void Show(const std::string& name, bool shown) {
    GameObject::Find(name)->GetComponent<engine::Canvas>()->enabled = shown;
}

// Does the same for a camera; switching on a second one beside the map's gives the case with two
// views.
void Enable(const std::string& camera, bool enabled) {
    GameObject::Find(camera)->GetComponent<engine::Camera>()->enabled = enabled;
}

// Each case gets a new harness and scene, proves the rules hold there, then breaks one of them and
// asks the checker what it sees.
TEST(MonkeyChecks, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        // Only the start of the expected report, so "the fuel is 150.000000, outside 0" leaves the
        // upper end of the range open.
        const char* message;
    };
    const Case cases[] = {
        {"a number that is not finite", [] { ShipStats::Fuel = std::numeric_limits<float>::quiet_NaN(); },
         "ShipStats.Fuel is nan"},
        {"fuel over a full tank", [] { ShipStats::Fuel = 150.0f; }, "the fuel is 150.000000, outside 0"},
        {"food below empty", [] { ShipStats::Food = -1.0f; }, "the food is -1.000000, outside 0"},
        {"wrapped money", [] { ShipStats::currency = std::numeric_limits<int>::min(); }, "the money is -2147483648"},
        {"two views", [] { Enable("Hunting Camera", true); }, "the voyage shows 2 views at once"},
        {"two pop-ups on one level", [] { Show("Planet 1 Popup", true), Show("Planet 2 Popup", true); },
         "two pop-ups are in charge of input at once: Planet 1 Popup and Planet 2 Popup"},
        {"lost with fuel and crew", [] { Show("Lose Screen", true); }, "the voyage was lost with fuel left"},
        {"won before the last planet", [] { Show("Arrival", true); }, "the voyage was won after 0 of 10 hops"},
        {"time running while paused", [] { Show("Pause Screen", true); },
         "the time scale is 1.000000 where it should be 0.000000 (paused)"},
        {"time frozen in flight", [] { engine::Time::timeScale = 0.0f; },
         "the time scale is 0.000000 where it should be 1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Class-wide fields outlive a scene; the last case's damage goes.
        ShipStats::Fuel = ShipStats::Food = 0.0f;
        // Reset before the scene is loaded, or the wrapped money of one case would still be there
        // in the clean frames of the next.
        ShipStats::currency = 0;
        engine::Harness harness;
        RegisterGameScenes();
        harness.LoadScene(kProgramScene);
        MonkeyChecks checks;
        // Ten clean frames first: a report after breakIt() can then only come from the damage done
        // by this case. A failed ASSERT leaves the whole test, not just this case.
        for (int frame = 0; frame < 10; ++frame) {
            harness.Step();
            ASSERT_EQ(checks.Check(), std::nullopt);
        }
        // The map, and over it the first voyage's guide.
        EXPECT_EQ(checks.place().rfind("Program/Map Camera", 0), 0u) << checks.place();
        // No frame is stepped between the damage and the check, so the scene has no chance to
        // react to it or overwrite it.
        c.breakIt();
        const std::optional<std::string> broken = checks.Check();
        ASSERT_TRUE(broken);
        // rfind from position 0 equals 0 only when the report begins with the message.
        EXPECT_EQ(broken->rfind(c.message, 0), 0u) << *broken;
    }
}

TEST(MonkeyChecks, VoyagesAreCountedByTheirEnds) {
    engine::Harness harness;
    RegisterGameScenes();
    harness.LoadScene(kProgramScene);
    MonkeyChecks checks;
    harness.Step(3);
    // The checker sees the voyage under way here, before the tank is emptied; the counts below
    // then stand at one started, one lost and none won.
    EXPECT_EQ(checks.Check(), std::nullopt);
    ShipStats::Fuel = 0.0f;  // the tanks run dry: ShipStats ends the voyage
    harness.Step(3);
    // A loss with the tank at zero is a proper end, so no rule may be reported as broken.
    EXPECT_EQ(checks.Check(), std::nullopt);
    EXPECT_EQ(checks.voyagesStarted(), 1);
    EXPECT_EQ(checks.voyagesLost(), 1);
    EXPECT_EQ(checks.voyagesWon(), 0);
}

// The class-wide numbers are read every frame; an object's own fields come
// from a capture of the whole state, once a second and whenever asked.
TEST(MonkeyChecks, ObjectFieldsAreCheckedOnceASecondAndOnRequest) {
    engine::Harness harness;
    RegisterGameScenes();
    harness.LoadScene(kProgramScene);
    MonkeyChecks checks;
    harness.Step(3);
    ASSERT_EQ(checks.Check(), std::nullopt);
    GameObject::Find("Hunting Ground")->GetComponent<HuntingMiniGame>()->AnimalSpawnTimer =
        std::numeric_limits<float>::infinity();
    // Asked directly, the checker captures the whole state at once and names the field by object,
    // class and member.
    const std::optional<std::string> asked = checks.CheckWholeState();
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, "Hunting Ground/HuntingMiniGame.AnimalSpawnTimer is inf");
    // Counts calls to Check(), not stepped frames: the harness stands still in this loop, so the
    // game cannot change the timer meanwhile. The loop ends at the first report or after
    // kWholeStateFrames calls.
    long frames = 0;
    std::optional<std::string> broken;
    while (!broken && frames < MonkeyChecks::kWholeStateFrames) ++frames, broken = checks.Check();
    // Also fails if the loop ran out without a report, since an empty optional never equals the
    // filled one.
    EXPECT_EQ(broken, asked) << "after " << frames << " frames";
}

// The monkey's run, recorded as `starhop --monkey` records it, replays to the
// same state, the screen's rotations included.
TEST(Monkey, ItsRecordedRunReplaysToTheSameState) {
    // Declared outside the block because the recording harness is destroyed at its end, before the
    // replay builds its own.
    std::string script, recordedDump;
    int rotations = 0;
    {
        engine::Harness harness(1280, 720, 9);
        RegisterGameScenes();
        // Takes the same seed and size as the harness, because the replay knows the run only
        // through the script.
        engine::ScriptRecorder recorder(9, 1280, 720);
        engine::ScriptRunner::BuildFirstScene();
        Monkey monkey(9);
        // The monkey turns the screen through this callback; telling the recorder as well as the
        // harness puts the new size into the script at the same point between frames.
        monkey.rotate = [&](int width, int height) {
            ++rotations;
            recorder.Resized(width, height);
            harness.Resize(width, height);
        };
        MonkeyChecks checks;
        // 60 * 150 is 9000 frames, or 150 seconds at 60 frames a second.
        for (int frame = 0; frame < 60 * 150; ++frame) {
            // The monkey acts on the place found by the check after the previous frame. Its input
            // has to come before Step(), and FrameStepped() after it, so that the script keeps
            // input and frames in the order they happened.
            monkey.BeforeFrame(checks.place());
            harness.Step();
            recorder.FrameStepped();
            ASSERT_EQ(checks.Check(), std::nullopt) << "frame " << frame;
        }
        ASSERT_EQ(checks.CheckWholeState(), std::nullopt);
        script = recorder.Text();
        // Captured while the recording harness still lives, with no frame stepped since the
        // script's text was taken.
        recordedDump = engine::StateSnapshot::Capture().ToJson();
        // Guards against a run that never gets away from its first places and would replay
        // correctly without showing much.
        EXPECT_GT(checks.placesVisited().size(), 3u);
    }
    // Without at least one rotation, the replay would say nothing about resizing.
    EXPECT_GT(rotations, 0);
    engine::Harness harness(1280, 720);
    RegisterGameScenes();
    std::ostringstream out, errors;
    engine::ScriptRunner runner(harness, out, errors);
    ASSERT_EQ(runner.Run(script, "monkey"), engine::ScriptRunner::kPassed) << errors.str();
    EXPECT_EQ(out.str(), recordedDump + "\n");
}

}  // namespace
}  // namespace starhop
