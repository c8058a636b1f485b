/*
 * Drives the menu, pause, fast-forward and music behaviours through headless frames and checks the
 * engine state they leave. The menu tests go through the scene registry and the quit flag, both
 * class-wide, so they are cleared around use. Pause, FastForward and the status component all
 * write the one Time::timeScale, and the tests pin down which of them has the last word after a
 * step. The music tests cover a clip that is there from the start and one that arrives later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/Harness.h"
#include "game/voyage/AudioScript.h"
#include "game/voyage/FastForward.h"
#include "game/voyage/MainMenu.h"
#include "game/voyage/Pause.h"
#include "tests/game/voyage/VoyageFixtures.h"

using namespace starhop;
using namespace starhop::testing;

namespace {

// Four scenes, each with a "Menu" object carrying MainMenu.
void RegisterScenes() {
    // Runs once per case, so the scenes of the case before are dropped first.
    engine::SceneManager::ClearRegistry();
    // The order matters: PlayGame goes to the scene registered next, as from "Program" to
    // "Credits", and the last one has no next.
    for (const char* name : {"Main Menu", "Crew", "Program", "Credits"})
        engine::SceneManager::Register(name, [] { engine::GameObject::Create("Menu").AddComponent<MainMenu>(); });
}

// Looked up afresh on each call, because a load rebuilds the object and a reference kept across it
// would no longer be valid. A scene with a "Menu" object must be loaded first, since the result of
// Find is used unchecked.
MainMenu& Menu() { return engine::GameObject::Find("Menu")->RequireComponent<MainMenu>(); }

}  // namespace

TEST(MainMenu, LoadsScenesAndStaysInTheLastOnPlay) {
    struct Case {
        const char* from;
        void (MainMenu::*action)();
        const char* to;
    };
    const Case cases[] = {
        {"Main Menu", &MainMenu::PlayGame, "Crew"},
        {"Program", &MainMenu::PlayGame, "Credits"},
        {"Credits", &MainMenu::PlayGame, "Credits"},  // no next scene
        {"Credits", &MainMenu::GobacktoMenu, "Main Menu"},
        {"Program", &MainMenu::Credits, "Credits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        engine::Harness harness;
        RegisterScenes();
        harness.LoadScene(c.from);
        harness.Step();
        // Marks this very object: after a load the new "Menu" lacks the tag, which tells a reload
        // from staying put even if the scene name is the same.
        Menu().gameObject().tag = "before the load";
        (Menu().*c.action)();
        harness.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.to);
        const bool stayed = std::string(c.from) == c.to;
        EXPECT_EQ(Menu().gameObject().tag == "before the load", stayed);  // a load rebuilds the scene
        // Staying in the last scene is reported with a single log line; a load that works logs
        // nothing.
        EXPECT_EQ(harness.LogLines().size(), stayed ? 1u : 0u);
    }
    engine::SceneManager::ClearRegistry();
}

TEST(MainMenu, QuitAsksThePlatformToEnd) {
    engine::Harness harness;
    // The flag outlives a harness's objects, so it is lowered first; left raised, it would let the
    // test pass without Quit doing anything.
    engine::Application::quitRequested = false;
    engine::GameObject::Create("Menu").AddComponent<MainMenu>().Quit();
    EXPECT_TRUE(engine::Application::quitRequested);
    engine::Application::quitRequested = false;
}

TEST(Pause, ResumeOnTheLoseScreenIsFrozenAgainByTheNextStatusStep) {
    engine::Harness harness;
    BuildStatus(0.0f, 50.0f);
    Pause& pause = engine::GameObject::Create("Pause").AddComponent<Pause>();
    harness.Step();
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    pause.Resume();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Resume sets the scale at once, but fuel is still 0, so the status step freezes the clock
    // again.
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    // With fuel aboard the status step leaves the scale alone, so the value set by Resume or
    // PauseGame lasts past the frame.
    ShipStats::Fuel = 50.0f;  // a running voyage: pause and resume hold
    pause.Resume();
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    pause.PauseGame();
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST(FastForward, TenTimesWhileHeldAndLiftsAFreeze) {
    engine::Harness harness;
    engine::GameObject::Create("FastForward").AddComponent<FastForward>();
    // FastForward writes the scale in its own step, 10 while held and 1 otherwise, so a 0 set
    // elsewhere is gone one frame later.
    engine::Time::timeScale = 0.0f;
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    engine::Input::QueueButton("FastForward", true);
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 10.0f);
    engine::Input::QueueButton("FastForward", false);
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(AudioScript, PlaysTheMusicOnItsSource) {
    engine::Harness harness;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(200, 0.1f);
    engine::GameObject& music = engine::GameObject::Create("Music");
    engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
    AudioScript& script = music.AddComponent<AudioScript>();
    script.MusicClip = clip;
    script.MusicSource = source;
    harness.Step();
    EXPECT_EQ(source.clip, clip);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioScript, PlaysAClipStillBeingMadeOnTheFrameItIsReady) {
    engine::Harness harness;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(200, 0.1f);
    bool ready = false;
    // Hands out null until ready is raised, so each poll before that finds no clip.
    auto pending = std::make_shared<engine::PendingClip>(
        [&]() -> std::shared_ptr<const engine::AudioClip> { return ready ? clip : nullptr; },
        engine::PendingClip::Where::InSlicesOfPolls);
    engine::GameObject& music = engine::GameObject::Create("Music");
    engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
    AudioScript& script = music.AddComponent<AudioScript>();
    script.PendingMusicClip = pending;
    script.MusicSource = source;
    // Several frames with no clip: the script has to keep waiting, neither playing nor giving up.
    harness.Step(3);
    EXPECT_FALSE(source.isPlaying());
    ready = true;
    harness.Step();
    EXPECT_EQ(source.clip, clip);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    harness.Step();
    EXPECT_FALSE(source.isPlaying()) << "started once, not again every frame";
}
