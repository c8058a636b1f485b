// The "Program" scene as the player drives it: the hop gate between the map
// and the flight, the map opening on the next hop, the glows that mark where
// the next hop may go, an owner who speaks when spoken to, pause and the lose
// screen holding time still although fast-forward sets the time scale every
// frame, Escape and a lost focus pausing, a new voyage after a lost one, and the views the screenshots show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/loop/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/starmap/MiniMapPointanClick.h"
#include "game/voyage/MovingSpeed.h"
#include "game/voyage/ShipStats.h"
#include "scenes/builders/Scenes.h"
#include "scenes/content/Tuning.h"

namespace starhop {
namespace {

using engine::GameObject;

class VoyageControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes();
        harness.LoadScene("Program");
        harness.Step(3);
    }
    void TearDown() override { engine::Application::isFocused = true; }

    static GameObject& Named(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        if (!object) throw std::runtime_error("no object named '" + name + "'");
        return *object;
    }
    static bool Interactable(const std::string& button) {
        return Named(button).RequireComponent<engine::Button>().interactable;
    }
    static bool Shown(const std::string& canvas) { return Named(canvas).RequireComponent<engine::Canvas>().enabled; }
    static bool CameraOn(const std::string& camera) { return Named(camera).RequireComponent<engine::Camera>().enabled; }

    void Click(const std::string& button) {
        const std::optional<std::string> error = harness.ClickButton(button);
        ASSERT_FALSE(error) << *error;
        harness.Step(1);
    }

    // Presses the middle planet of the first row and travels there.
    void ChartFirstHop() {
        for (GameObject* planet : GameObject::FindGameObjectsWithTag("Planet")) {
            const engine::Vector3 p = planet->transform().position();
            if (p.z != tuning::kRowZ0 || p.x != tuning::kMapX) continue;
            harness.Tap(*engine::Harness::ScreenPointOf(*planet));
            Click("Travel");
            return;
        }
        FAIL() << "no planet in the middle of the first row";
    }

    void HoldFastForward(bool held) {
        engine::Input::QueueButton("FastForward", held);
        harness.Step(1);
    }

    void PressCancel() {
        engine::Input::QueueButton("Cancel", true);
        harness.Step(1);
        engine::Input::QueueButton("Cancel", false);
        harness.Step(1);
    }

    bool NoExceptions() const {
        for (const std::string& line : harness.LogLines())
            if (line.rfind("Exception", 0) == 0) return ADD_FAILURE() << line, false;
        return true;
    }

    engine::Harness harness;
};

TEST_F(VoyageControlsTest, TheShipFliesOnlyToAChartedPlanetAndTheMapOpensOnlyOnArrival) {
    EXPECT_TRUE(CameraOn("Map Camera"));
    Click("To The Ship");
    EXPECT_FALSE(Interactable("Fly")) << "nothing charted yet";
    EXPECT_TRUE(Interactable("Open Map"));

    Click("Open Map");
    ChartFirstHop();
    EXPECT_EQ(Named("Star Map").RequireComponent<MiniMapPointanClick>().Planetpopup, 1);
    EXPECT_FALSE(Interactable("Travel")) << "the map takes no presses until the planet is reached";
    Click("To The Ship");
    EXPECT_TRUE(Interactable("Fly"));
    EXPECT_FALSE(Interactable("Open Map")) << "the planet is not reached yet";
    // A copy of the travelled planet waits at the course's first planet slot.
    int copies = 0;
    for (GameObject* planet : GameObject::FindGameObjectsWithTag("Planet"))
        copies += planet->transform().position() == Named("Planet Slot 1").transform().position();
    EXPECT_EQ(copies, 1);

    Click("Fly");
    EXPECT_FALSE(Interactable("Fly")) << "already under way";
    // The space event first: its pop-up holds both buttons back.
    harness.StepSeconds(4.0f);
    EXPECT_TRUE(Shown("Event 1 Popup"));
    EXPECT_FALSE(Interactable("Fly"));
    EXPECT_FALSE(Interactable("Open Map"));
    Click("Event 1 Accept");
    EXPECT_TRUE(Interactable("Fly"));
    Click("Fly");
    harness.StepSeconds(4.0f);
    EXPECT_TRUE(Shown("Planet 1 Popup"));
    Click("Planet 1 Leave");
    EXPECT_FALSE(Interactable("Fly")) << "the next hop is not charted";
    EXPECT_TRUE(Interactable("Open Map"));
    EXPECT_TRUE(NoExceptions());
}

// Later rows lie beyond the map's first view: opening the map for a hop
// brings that hop's row into view, within the camera's pan.
TEST_F(VoyageControlsTest, TheMapOpensOnTheNextHopsRow) {
    MiniMapPointanClick& map = Named("Star Map").RequireComponent<MiniMapPointanClick>();
    const engine::Camera& camera = Named("Map Camera").RequireComponent<engine::Camera>();
    Click("To The Ship");
    for (int hops : {0, 3, 6, tuning::kHops - 1}) {
        SCOPED_TRACE(hops);
        map.Planetpopup = hops;
        // Straight at the button: the hop gate would hold it back, the ship
        // being still at home.
        Named("Open Map").RequireComponent<engine::Button>().Click();
        harness.Step(1);
        const float z = tuning::kRowZ[hops];
        const engine::Vector3 row = camera.WorldToScreenPoint({tuning::kMapX, 0.0f, z});
        EXPECT_GT(row.x, 0.1f * engine::Screen::width);
        EXPECT_LT(row.x, 0.95f * engine::Screen::width);
        Click("To The Ship");
    }
    EXPECT_TRUE(NoExceptions());
}

// The glows under the map's planets show where the next hop may go: any
// planet of the first row at first, nothing while a hop is under way, then
// the next row's planets that are not straight ahead of the ship.
TEST_F(VoyageControlsTest, GlowsMarkThePlanetsTheNextHopMayReach) {
    MiniMapPointanClick& map = Named("Star Map").RequireComponent<MiniMapPointanClick>();
    // The marks that are lit, as "row.column" names.
    const auto lit = [] {
        std::vector<std::string> names;
        for (int row = 0; row < tuning::kRows; ++row)
            for (int column = 1; column <= 3; ++column) {
                const std::string place = std::to_string(row) + "." + std::to_string(column);
                const GameObject* mark = GameObject::Find("Hop Mark " + place);
                if (mark && mark->RequireComponent<engine::SpriteRenderer>().enabled) names.push_back(place);
            }
        return names;
    };
    EXPECT_EQ(lit(), (std::vector<std::string>{"0.1", "0.2", "0.3"}));

    ChartFirstHop();
    EXPECT_TRUE(lit().empty()) << "the map takes no presses while a hop is under way";

    // The marker stands at the middle planet now. Were the map to take
    // presses for a row of three, its middle planet is straight ahead.
    MiniMapPointanClick::Raycaston = true;
    map.Planetpopup = 2;
    harness.Step(1);
    EXPECT_EQ(lit(), (std::vector<std::string>{"2.1", "2.3"}));
    EXPECT_TRUE(NoExceptions());
}

// The encounter's owner says nothing until the player asks; the words then
// come letter by letter, wait while the player steps away, and Skip shows
// the rest at once.
TEST_F(VoyageControlsTest, AnOwnerSpeaksLetterByLetterWhenSpokenTo) {
    const engine::Text& words = Named("Planet 2 Dialogue").RequireComponent<engine::Text>();
    Named("Planet 2 Popup").RequireComponent<engine::Canvas>().enabled = true;
    harness.StepSeconds(2.0f);
    EXPECT_EQ(words.text, "") << "no one talks before the player asks";

    Click("Planet 2 Talk To");
    harness.StepSeconds(0.5f);
    const std::string early = words.text;
    EXPECT_FALSE(early.empty());
    Click("Planet 2 Talk Back");
    const std::string left = words.text;
    harness.StepSeconds(2.0f);
    EXPECT_EQ(words.text, left) << "the owner waits while the player is away";

    Click("Planet 2 Talk To");
    EXPECT_TRUE(Interactable("Planet 2 Skip"));
    Click("Planet 2 Skip");
    const std::string whole = words.text;
    EXPECT_GT(whole.size(), left.size());
    EXPECT_GE(left.size(), early.size());
    EXPECT_EQ(whole.rfind(left, 0), 0u) << "the reveal showed the start of the same words";
    EXPECT_FALSE(Interactable("Planet 2 Skip")) << "nothing left to skip";
    harness.StepSeconds(1.0f);
    EXPECT_EQ(words.text, whole);
    EXPECT_TRUE(NoExceptions());
}

TEST_F(VoyageControlsTest, PauseHoldsTimeStillWhileFastForwardIsHeldAndEscapeResumes) {
    ChartFirstHop();
    Click("To The Ship");
    Click("Fly");
    HoldFastForward(true);
    harness.Step(5);
    EXPECT_EQ(engine::Time::timeScale, 10.0f);

    Click("Pause");
    EXPECT_TRUE(Shown("Pause Screen"));
    const float fuel = ShipStats::Fuel;
    harness.Step(30);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(ShipStats::Fuel, fuel);

    PressCancel();
    EXPECT_FALSE(Shown("Pause Screen"));
    harness.Step(5);
    EXPECT_EQ(engine::Time::timeScale, 10.0f) << "fast forward is still held";
    EXPECT_LT(ShipStats::Fuel, fuel);
    HoldFastForward(false);
    EXPECT_TRUE(NoExceptions());
}

TEST_F(VoyageControlsTest, EscapeAndALostFocusPause) {
    PressCancel();
    EXPECT_TRUE(Shown("Pause Screen"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    PressCancel();
    EXPECT_FALSE(Shown("Pause Screen"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    engine::Application::isFocused = false;
    harness.Step(2);
    EXPECT_TRUE(Shown("Pause Screen"));
    engine::Application::isFocused = true;
    harness.Step(2);
    EXPECT_TRUE(Shown("Pause Screen")) << "coming back leaves the game paused until the player resumes";
}

TEST_F(VoyageControlsTest, TheLoseScreenHoldsTimeStillAndTryAgainStartsAFreshVoyage) {
    ChartFirstHop();
    Click("To The Ship");
    Click("Fly");
    HoldFastForward(true);
    ShipStats::Fuel = 1.0f;
    ShipStats::currency = 17;
    harness.Step(20);
    EXPECT_TRUE(Shown("Lose Screen"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    PressCancel();
    EXPECT_FALSE(Shown("Pause Screen")) << "nothing to pause once the voyage is lost";
    HoldFastForward(false);

    Click("Try Again");
    harness.Step(3);
    EXPECT_FALSE(Shown("Lose Screen"));
    EXPECT_EQ(ShipStats::currency, 600);
    EXPECT_EQ(ShipStats::Fuel, tuning::kStartFuel);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(CameraOn("Map Camera"));
    EXPECT_TRUE(NoExceptions());
}

TEST_F(VoyageControlsTest, EachViewShowsItsOwnCameraAndScreens) {
    struct Case {
        const char* view;
        const char* camera;
        const char* canvas;
    };
    for (const Case& c : {Case{"ship", "Ship Camera", "Status Display"}, Case{"asteroids", "Asteroid Camera", "Asteroid Start"},
                          Case{"hunting", "Hunting Camera", "Hunting Camp"}, Case{"map", "Map Camera", "Map HUD"}}) {
        SCOPED_TRACE(c.view);
        ASSERT_TRUE(ShowView(c.view));
        harness.Step(1);
        EXPECT_EQ(engine::Camera::allEnabled().size(), 1u);
        EXPECT_TRUE(CameraOn(c.camera));
        EXPECT_TRUE(Shown(c.canvas));
        // Going back to the ship between views, as the game's buttons do.
        if (std::string(c.view) == "asteroids") Named("Asteroid Over Button").RequireComponent<engine::Button>().Click();
        if (std::string(c.view) == "hunting") Named("Hunting To Ship").RequireComponent<engine::Button>().Click();
        harness.Step(1);
    }
    EXPECT_FALSE(ShowView("galaxy"));
    EXPECT_TRUE(NoExceptions());
}

TEST_F(VoyageControlsTest, TheMapViewOffersTravelOnlyOnceAPlanetIsPicked) {
    // Once on the map the voyage opens on, once from the ship.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown == 0 ? "opening map" : "from the ship");
        if (shown == 1) Click("To The Ship");
        ASSERT_TRUE(ShowView("map"));
        harness.Step(1);
        EXPECT_TRUE(CameraOn("Map Camera"));
        EXPECT_FALSE(Interactable("Travel"));
    }
    EXPECT_TRUE(NoExceptions());
}

}  // namespace
}  // namespace starhop
