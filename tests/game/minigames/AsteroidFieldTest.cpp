#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/crew/ShipmatesStats1.h"
#include "game/crew/ShipmatesStats2.h"
#include "game/minigames/AstroidGameobject.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "game/voyage/ShipStats.h"

using namespace engine;
using starhop::AstroidGameobject;
using starhop::MiniGameAsteroids;

namespace {

const Vector3 kPark{100.0f, 0.0f, 100.0f};

// The asteroid view: a camera looking straight down on the play plane, the
// ship at the origin with its trigger, a pool parked at one position, launch
// points to the left, and a "Respawn" boundary to the right. Asteroids face +x.
struct AsteroidField {
    Harness harness;
    Camera* camera = nullptr;
    MiniGameAsteroids* game = nullptr;
    std::vector<AstroidGameobject*> pool;
    Text* hitsLabel = nullptr;
    Text* outcomeLabel = nullptr;
    Canvas* over = nullptr;
    Canvas* start = nullptr;

    explicit AsteroidField(const std::vector<Vector3>& launchPoints, int poolSize = 3, int speed = 1,
                           Vector3 shipAt = Vector3(0.0f)) {
        GameObject& eye = GameObject::Create("AsteroidCamera");
        eye.transform().SetPosition({0.0f, 20.0f, 0.0f});
        eye.transform().SetRotation(EulerDegrees(90.0f, 0.0f, 0.0f));
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;

        over = &GameObject::Create("GameOver").AddComponent<Canvas>();
        start = &GameObject::Create("StartScreen").AddComponent<Canvas>();
        hitsLabel = &GameObject::Create("Hits").AddComponent<Text>();
        outcomeLabel = &GameObject::Create("Outcome").AddComponent<Text>();

        GameObject& ship = GameObject::Create("Ship");
        ship.tag = "MiniGameShip";
        ship.transform().SetPosition(shipAt);
        ship.AddComponent<SphereCollider>().isTrigger = true;
        game = &ship.AddComponent<MiniGameAsteroids>();
        game->MiniGamecamera = camera;
        game->MiniGameOver = over;
        game->MiniGameStart = start;
        game->HitsText = hitsLabel;
        game->OutcomeText = outcomeLabel;
        game->SpawnofAstroids = 1.5f;
        game->AstroidSpeed = speed;
        game->ZeroHits = "clean";
        game->OneHits = "scratched";
        game->FourHits = "dented";
        game->SevenHits = "holed";
        game->NineHits = "crippled";
        game->TenHits = "wrecked";

        for (int k = 0; k < poolSize; ++k) {
            GameObject& rock = GameObject::Create("Astroid" + std::to_string(k));
            rock.tag = "Astroid";
            rock.transform().SetPosition(kPark);
            rock.AddComponent<SphereCollider>().isTrigger = true;
            pool.push_back(&rock.AddComponent<AstroidGameobject>());
            game->Astroids.push_back(pool.back());
        }
        for (std::size_t k = 0; k < launchPoints.size(); ++k) {
            GameObject& point = GameObject::Create("Launch" + std::to_string(k));
            point.transform().SetPosition(launchPoints[k]);
            game->Spawnpoint.push_back(&point);
        }
        GameObject& edge = GameObject::Create("Boundary");
        edge.tag = "Respawn";
        edge.transform().SetPosition({12.0f, 0.0f, 0.0f});
        auto& box = edge.AddComponent<BoxCollider>();
        box.size = {1.0f, 4.0f, 40.0f};
        box.isTrigger = true;
    }

    Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    Vector3 ship() const { return game->transform().position(); }

    struct Launch {
        int frame;
        int poolIndex;
    };
    // Steps frame by frame; a launch shows as an asteroid jumping back to the
    // left (they only ever fly to the right or park further right).
    std::vector<Launch> StepRecordingLaunches(int frames, float frameTime) {
        std::vector<Launch> launches;
        std::vector<float> lastX;
        for (AstroidGameobject* rock : pool) lastX.push_back(rock->transform().position().x);
        for (int f = 1; f <= frames; ++f) {
            harness.Step(1, frameTime);
            for (std::size_t k = 0; k < pool.size(); ++k) {
                const float x = pool[k]->transform().position().x;
                if (x < lastX[k]) launches.push_back({f, static_cast<int>(k)});
                lastX[k] = x;
            }
        }
        return launches;
    }
};

std::vector<int> PoolOrder(const std::vector<AsteroidField::Launch>& launches) {
    std::vector<int> order;
    for (const auto& launch : launches) order.push_back(launch.poolIndex);
    return order;
}

}  // namespace

TEST(AsteroidField, LaunchesOnePerCycleInPoolOrder) {
    // Launch points well clear of the ship, so nothing parks the asteroids.
    AsteroidField field({{-8.0f, 0.0f, 5.0f}, {-8.0f, 0.0f, -5.0f}});
    field.harness.Step();
    field.game->EnableGame();
    const float dt = Harness::kFrameTime;
    const auto launches = field.StepRecordingLaunches(1000, dt);

    ASSERT_GE(launches.size(), 8u);
    // The first launch at the first frame with 1.5 seconds passed...
    EXPECT_NEAR(launches[0].frame * dt, 1.5f, dt + 1e-4f);
    // ...each further one 1.5 seconds plus the frame that begins the cycle later.
    for (std::size_t k = 1; k < launches.size(); ++k)
        EXPECT_NEAR((launches[k].frame - launches[k - 1].frame) * dt, 1.5f + dt, dt + 1e-4f) << "launch " << k;
    const std::vector<int> order = PoolOrder(launches);
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k % 3)) << "launch " << k;

    // A launched asteroid sits on a launch point with the field's speed.
    const Vector3 at = field.pool[order.back()]->transform().position();
    EXPECT_FLOAT_EQ(std::abs(at.z), 5.0f);
    EXPECT_FLOAT_EQ(field.pool[order.back()]->speed, 1.0f);
}

TEST(AsteroidField, SlowFramesAfterALaunchDoNotStallTheField) {
    // Fast-forward: every frame brings a whole second of game time, so the
    // frame after a launch ends more than a second past the launch time.
    AsteroidField field({{-8.0f, 0.0f, 5.0f}});
    field.harness.Step();
    field.game->EnableGame();
    Time::timeScale = 10.0f;
    // Beyond what the engine's cap on steps lets a stalled frame bring.
    Time::maximumFixedStepsPerFrame = 50;
    const auto launches = field.StepRecordingLaunches(19, 0.1f);

    // Launch, next cycle, wait, launch...: a launch every third frame.
    std::vector<int> frames;
    for (const auto& launch : launches) frames.push_back(launch.frame);
    EXPECT_EQ(frames, (std::vector<int>{2, 5, 8, 11, 14, 17}));
    EXPECT_EQ(PoolOrder(launches), (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_FALSE(field.game->StartGame) << "18.5 seconds have passed";
}

TEST(AsteroidField, GameEndsAt18Point5SecondsWithPoolParkedAndCountKept) {
    // One launch point straight in line with the ship: every asteroid hits it.
    AsteroidField field({{-8.0f, 0.0f, 0.0f}}, 3, 8);
    field.harness.Step();
    field.game->StartMiniGame();
    field.game->EnableGame();
    EXPECT_FALSE(field.over->enabled);

    const float dt = Harness::kFrameTime;
    int frames = 0;
    while (field.game->StartGame && frames < 2000) {
        field.harness.Step(1, dt);
        ++frames;
    }
    EXPECT_NEAR(frames * dt, 18.5f, dt + 1e-3f);
    EXPECT_TRUE(field.over->enabled);
    EXPECT_EQ(field.game->MiniGameTime, 0.0f);
    EXPECT_EQ(field.game->Timetoend, 0.0f);
    for (const AstroidGameobject* rock : field.pool) {
        EXPECT_EQ(rock->speed, 0.0f);
        EXPECT_EQ(rock->transform().position(), kPark);
    }

    // Eleven launches reached the ship in time; each counted once.
    const int hits = field.game->TimesthatgotHit;
    EXPECT_EQ(hits, 11);
    field.harness.Step(30);
    EXPECT_EQ(field.game->TimesthatgotHit, hits);
    EXPECT_EQ(field.hitsLabel->text, " Hits: 11");
    EXPECT_EQ(field.outcomeLabel->text, "wrecked");
    // Nothing launches while the game is over.
    for (const AstroidGameobject* rock : field.pool) EXPECT_EQ(rock->transform().position(), kPark);
}

TEST(AsteroidField, OneLaunchGivesAtMostOneHitAndABoundaryNone) {
    struct Case {
        Vector3 launchPoint;
        int hits;
    };
    // In line with the ship: one hit; beside it: the asteroid reaches the boundary.
    for (const Case c : {Case{{-8.0f, 0.0f, 0.0f}, 1}, Case{{-8.0f, 0.0f, 5.0f}, 0}}) {
        // Fast enough to arrive before the next cycle relaunches the one asteroid.
        AsteroidField field({c.launchPoint}, 1, 20);
        field.harness.Step();
        field.game->EnableGame();
        field.harness.StepSeconds(2.8f);
        EXPECT_EQ(field.game->TimesthatgotHit, c.hits) << c.launchPoint.z;
        EXPECT_TRUE(field.harness.Logged("Respawn"));
        EXPECT_EQ(field.pool[0]->speed, 0.0f);
        EXPECT_EQ(field.pool[0]->transform().position(), kPark);
    }
}

TEST(AsteroidField, ADragFromAnywhereMovesTheShipAsTheFingerMovesAtHeightZero) {
    AsteroidField field({{-8.0f, 0.0f, 5.0f}}, 1, 0, {0.0f, 1.0f, 0.0f});
    field.game->LiftAboveFinger = {0.0f, 0.0f, 2.0f};
    field.game->FingerReach = 1.5f;
    field.harness.Step();

    // Before the game: a press on the ship does nothing.
    field.harness.Press(field.ScreenOf({0.0f, 1.0f, 0.0f}));
    field.harness.Step();
    field.harness.Release(field.ScreenOf({0.0f, 1.0f, 0.0f}));
    field.harness.Step();
    EXPECT_FALSE(field.harness.Logged("hitship"));
    EXPECT_EQ(field.ship(), Vector3(0.0f, 1.0f, 0.0f));

    field.game->EnableGame();
    // A press beside the ship takes hold of it: the ship moves as the finger
    // does, onto the plane of height 0.
    field.harness.Press(field.ScreenOf({3.0f, 0.0f, 3.0f}));
    field.harness.Step();
    EXPECT_TRUE(field.game->ShipTouched);
    EXPECT_FALSE(field.harness.Logged("hitship"));
    EXPECT_NEAR(field.ship().x, 0.0f, 1e-3f);
    EXPECT_NEAR(field.ship().y, 0.0f, 1e-4f);
    field.harness.Move(field.ScreenOf({4.0f, 0.0f, 2.0f}));
    field.harness.Step();
    EXPECT_NEAR(field.ship().x, 1.0f, 1e-3f);
    EXPECT_NEAR(field.ship().z, -1.0f, 1e-3f);
    field.harness.Release(field.ScreenOf({4.0f, 0.0f, 2.0f}));
    field.harness.Step();
    EXPECT_FALSE(field.game->ShipTouched);

    // A press on the ship lifts it above the finger, in sight, at once.
    field.harness.Press(field.ScreenOf({1.0f, 0.0f, -1.0f}));
    field.harness.Step();
    EXPECT_TRUE(field.harness.Logged("hitship"));
    EXPECT_NEAR(field.ship().x, 1.0f, 1e-3f);
    EXPECT_NEAR(field.ship().z, 1.0f, 1e-3f);

    // After the release the ship stays where it was let go.
    field.harness.Release(field.ScreenOf({1.0f, 0.0f, -1.0f}));
    field.harness.Step();
    EXPECT_NEAR(field.ship().z, 1.0f, 1e-3f);
}

TEST(AsteroidField, APressAndItsFirstMoveInOneFrameStillDragAndTheFieldHoldsTheShip) {
    AsteroidField field({{-8.0f, 0.0f, 5.0f}}, 1, 0);
    field.game->FieldMin = {-5.0f, 0.0f, -5.0f};
    field.game->FieldMax = {5.0f, 0.0f, 5.0f};
    field.harness.Step();
    field.game->EnableGame();
    // Both events come in before one frame: the drag starts from the press.
    field.harness.Press(field.ScreenOf({-4.0f, 0.0f, -4.0f}));
    field.harness.Move(field.ScreenOf({-2.0f, 0.0f, -3.0f}));
    field.harness.Step();
    EXPECT_NEAR(field.ship().x, 2.0f, 1e-3f);
    EXPECT_NEAR(field.ship().z, 1.0f, 1e-3f);
    // Dragged far past the edge, the ship stops at it.
    field.harness.Move(field.ScreenOf({8.0f, 0.0f, 9.0f}));
    field.harness.Step();
    EXPECT_NEAR(field.ship().x, 5.0f, 1e-3f);
    EXPECT_NEAR(field.ship().z, 5.0f, 1e-3f);
}

TEST(AsteroidField, AReleaseWhileNoGameRunsIsNotSeen) {
    AsteroidField field({{-8.0f, 0.0f, 5.0f}}, 1, 0);
    field.harness.Step();
    field.game->EnableGame();
    field.harness.Press(field.ScreenOf({0.0f, 0.0f, 0.0f}));
    field.harness.Step();
    ASSERT_TRUE(field.game->ShipTouched);

    // The game ends during the drag; the release comes while it is over.
    field.harness.StepSeconds(19.0f);
    ASSERT_FALSE(field.game->StartGame);
    field.harness.Release(field.ScreenOf({0.0f, 0.0f, 0.0f}));
    field.harness.Step();
    EXPECT_TRUE(field.game->ShipTouched);

    // Next game: a new press takes hold afresh, from where it lands, and the
    // drag lasts until a release is seen.
    field.game->LeaveGame();
    field.game->EnableGame();
    field.harness.Press(field.ScreenOf({4.0f, 0.0f, -3.0f}));
    field.harness.Step();
    field.harness.Move(field.ScreenOf({5.0f, 0.0f, -2.0f}));
    field.harness.Step();
    EXPECT_NEAR(field.ship().x, 1.0f, 1e-3f);
    EXPECT_NEAR(field.ship().z, 1.0f, 1e-3f);
    field.harness.Release(field.ScreenOf({5.0f, 0.0f, -2.0f}));
    field.harness.Step();
    EXPECT_FALSE(field.game->ShipTouched);
}

TEST(AsteroidField, ScreensAndLeavingPutTheShipBack) {
    AsteroidField field({{-8.0f, 0.0f, 5.0f}}, 2, 1, {1.0f, 0.0f, 2.0f});
    field.over->enabled = field.start->enabled = true;
    field.harness.Step();
    EXPECT_FALSE(field.over->enabled);
    EXPECT_FALSE(field.start->enabled);
    EXPECT_EQ(field.game->startPosition, Vector3(1.0f, 0.0f, 2.0f));

    field.game->TimesthatgotHit = 5;
    field.game->StartMiniGame();
    EXPECT_TRUE(field.start->enabled);
    EXPECT_EQ(field.game->TimesthatgotHit, 0);

    field.game->transform().SetPosition({-4.0f, 0.0f, 0.0f});
    field.pool[1]->speed = 3.0f;
    field.pool[1]->transform().SetPosition({0.0f, 0.0f, 7.0f});
    field.start->enabled = false;
    field.over->enabled = true;
    field.game->LeaveGame();
    EXPECT_TRUE(field.start->enabled);
    EXPECT_FALSE(field.over->enabled);
    EXPECT_EQ(field.ship(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(field.pool[1]->speed, 0.0f);
    EXPECT_EQ(field.pool[1]->transform().position(), kPark);
}

TEST(AsteroidField, OutcomeBandsOverlapAndLabelFollowsTheCount) {
    struct Case {
        int hits;
        const char* label;
        float fuelTaken, foodTaken;
        bool sick;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, "clean", 0, 0, false, {"Outcome0"}},
        {3, "scratched", 5, 0, false, {"Outcome 1"}},
        {4, "dented", 5, 10, false, {"Outcome 1", "Outcome 4"}},
        {7, "holed", 15, 10, false, {"Outcome 4", "Outcome 7"}},
        {9, "crippled", 15, 0, true, {"Outcome 7", "Outcome 9"}},
        {10, "wrecked", 30, 20, true, {"Outcome 9", "Outcome 10"}},
        {12, "wrecked", 30, 20, false, {"Outcome 10"}},
    };
    for (const Case& c : cases) {
        AsteroidField field({{-8.0f, 0.0f, 5.0f}});
        field.game->TimesthatgotHit = c.hits;
        field.harness.Step();
        EXPECT_EQ(field.outcomeLabel->text, c.label) << c.hits;
        EXPECT_EQ(field.hitsLabel->text, " Hits: " + std::to_string(c.hits));

        // The shipmates join after the frame, so only Outcome() reaches them.
        starhop::ShipmatesStats1::Sick = "sick";
        starhop::ShipmatesStats2::Sick = "sick";
        auto& first = GameObject::Create("First").AddComponent<starhop::ShipmatesStats1>();
        auto& second = GameObject::Create("Second").AddComponent<starhop::ShipmatesStats2>();
        Text& firstLabel = GameObject::Create("FirstHealth").AddComponent<Text>();
        Text& secondLabel = GameObject::Create("SecondHealth").AddComponent<Text>();
        first.Healthtext.push_back(&firstLabel);
        second.Healthtext.push_back(&secondLabel);
        field.game->FirstShipmate = &first;
        field.game->SecondShipmate = &second;

        starhop::ShipStats::Fuel = 80.0f;
        starhop::ShipStats::Food = 60.0f;
        const std::size_t before = field.harness.LogLines().size();
        field.game->Outcome();
        EXPECT_FLOAT_EQ(starhop::ShipStats::Fuel, 80.0f - c.fuelTaken) << c.hits;
        EXPECT_FLOAT_EQ(starhop::ShipStats::Food, 60.0f - c.foodTaken) << c.hits;
        const std::vector<std::string> lines(field.harness.LogLines().begin() + before, field.harness.LogLines().end());
        EXPECT_EQ(lines, c.lines) << c.hits;
        EXPECT_EQ(firstLabel.text, c.sick ? "sick" : "") << c.hits;
        EXPECT_EQ(secondLabel.text, c.sick ? "sick" : "") << c.hits;
        EXPECT_EQ(field.game->TimesthatgotHit, c.hits) << "the count is kept";
    }
}

TEST(AsteroidField, EachOutcomeCallAppliesAgain) {
    AsteroidField field({{-8.0f, 0.0f, 5.0f}});
    field.game->TimesthatgotHit = 3;
    starhop::ShipStats::Fuel = 50.0f;
    field.game->Outcome();
    field.game->Outcome();
    EXPECT_FLOAT_EQ(starhop::ShipStats::Fuel, 40.0f);
}

TEST(AsteroidField, MissingPoolOrLaunchPointsIsLoggedAndTheFrameGoesOn) {
    struct Case {
        int poolSize;
        std::vector<Vector3> launchPoints;
    };
    for (const Case& c : {Case{0, {{-8.0f, 0.0f, 5.0f}}}, Case{2, {}}}) {
        AsteroidField field(c.launchPoints, c.poolSize);
        field.harness.Step();
        field.game->EnableGame();
        field.harness.StepSeconds(2.0f);
        bool logged = false;
        for (const std::string& line : field.harness.LogLines())
            logged = logged || line.rfind("Exception in Update of 'Ship': index 0 outside an array of 0", 0) == 0;
        EXPECT_TRUE(logged) << "pool " << c.poolSize;
        EXPECT_EQ(field.hitsLabel->text, " Hits: 0") << "the labels still run";
    }
}

// A hit counts whenever an asteroid meets the ship, a game running or not:
// one still in flight when the clock runs out lands on the game-over count.
TEST(AsteroidField, HitsOutsideARunningGameStillCount) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "after a game" : "before any game");
        AsteroidField field({{-8.0f, 0.0f, 5.0f}}, 1, 0);
        field.harness.Step();
        if (played) {
            field.game->EnableGame();
            field.harness.StepSeconds(19.0f);
        }
        ASSERT_FALSE(field.game->StartGame);
        const int before = field.game->TimesthatgotHit;
        field.pool[0]->transform().SetPosition(field.ship());
        field.harness.Step(2);
        EXPECT_EQ(field.game->TimesthatgotHit, before + 1);
        EXPECT_EQ(field.hitsLabel->text, " Hits: " + std::to_string(before + 1));
        EXPECT_EQ(field.pool[0]->transform().position(), kPark) << "the asteroid parks on its side";
    }
}
