// Frame costs of the mini-games on the headless engine.
//
// HuntingStep/N: one frame of the hunting ground that holds exactly one
// physics step, with N animals wandering (walk, stop-or-go, trigger contacts)
// and a hunt running, over the first 2,000 steps of the walk. Nothing limits
// the animals in the field; 100, 1,000 and 2,000 show how the step grows.
// AsteroidFrame/running: one 60 Hz frame of the asteroid field with a game
// running and the ship dragged under a held pointer; /idle is the same field
// before the game starts, as its peer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/graphics/Camera.h"
#include "engine/loop/Engine.h"
#include "engine/world/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/minigames/AstroidGameobject.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/MiniGameAsteroids.h"
#include "tests/support/TopDownHunt.h"

using namespace engine;

namespace {

Camera& TopDownCamera(const std::string& name) {
    GameObject& eye = GameObject::Create(name);
    eye.transform().SetPosition({0.0f, 40.0f, 0.0f});
    eye.transform().SetRotation(EulerDegrees(90.0f, 0.0f, 0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 30.0f;
    return camera;
}

Text& Label(const std::string& name) { return GameObject::Create(name).AddComponent<Text>(); }

void HuntingStep(benchmark::State& state) {
    Harness harness;
    const int animals = static_cast<int>(state.range(0));
    starhop::testing::TopDownHunt view(30.0f);
    starhop::HuntingMiniGame& hunt = *view.hunt;
    hunt.AnimalSpawnHappen = 1e9f;  // a fixed herd: the count under test stays
    hunt.Bullets = 10;

    // A herd on a grid 1.5 units apart, each facing its own way, walking slowly
    // enough to stay a herd for the run.
    const int columns = 40;
    for (int k = 0; k < animals; ++k) {
        GameObject& beast = starhop::testing::TopDownHunt::MakeAnimal(
            "Animal" + std::to_string(k), {(k % columns) * 1.5f - 30.0f, 0.0f, (k / columns) * 1.5f - 18.0f}, 0.2f);
        beast.transform().SetRotation(EulerDegrees(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f));
    }
    for (int side = 0; side < 4; ++side) {
        GameObject& edge = GameObject::Create("Edge" + std::to_string(side));
        edge.tag = "Edge";
        const float at = side < 2 ? -200.0f : 200.0f;
        edge.transform().SetPosition(side % 2 ? Vector3(at, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, at));
        auto& box = edge.AddComponent<BoxCollider>();
        box.size = side % 2 ? Vector3(1.0f, 4.0f, 400.0f) : Vector3(400.0f, 4.0f, 1.0f);
        box.isTrigger = true;
    }
    harness.Step(1, 0.02f);
    hunt.StartMiniGame();

    for (auto _ : state) Engine::Step(0.02f);
    state.counters["animals"] = static_cast<double>(GameObject::FindGameObjectsWithTag("Animal").size());
}
// Every herd walks the same 2,000 steps (40 seconds), so that the sizes are
// measured on herds spread alike: a herd thins out as it walks.
BENCHMARK(HuntingStep)->Arg(100)->Arg(1000)->Arg(2000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void AsteroidFrame(benchmark::State& state) {
    Harness harness;
    const bool running = state.range(0) != 0;
    GameObject& ship = GameObject::Create("Ship");
    ship.tag = "MiniGameShip";
    ship.AddComponent<SphereCollider>().isTrigger = true;
    starhop::MiniGameAsteroids& game = ship.AddComponent<starhop::MiniGameAsteroids>();
    Camera& camera = TopDownCamera("AsteroidCamera");
    game.MiniGamecamera = &camera;
    game.MiniGameOver = &GameObject::Create("Over").AddComponent<Canvas>();
    game.MiniGameStart = &GameObject::Create("Start").AddComponent<Canvas>();
    game.HitsText = &Label("Hits");
    game.OutcomeText = &Label("Outcome");
    game.SpawnofAstroids = 0.5f;
    game.AstroidSpeed = 12;
    for (int k = 0; k < 10; ++k) {
        GameObject& rock = GameObject::Create("Astroid" + std::to_string(k));
        rock.tag = "Astroid";
        rock.transform().SetPosition({500.0f, 0.0f, 500.0f});
        rock.AddComponent<SphereCollider>().isTrigger = true;
        game.Astroids.push_back(&rock.AddComponent<starhop::AstroidGameobject>());
    }
    for (int k = 0; k < 4; ++k) {
        GameObject& point = GameObject::Create("Launch" + std::to_string(k));
        point.transform().SetPosition({-25.0f, 0.0f, k * 3.0f - 6.0f});  // one in line with the ship
        game.Spawnpoint.push_back(&point);
    }
    GameObject& boundary = GameObject::Create("Boundary");
    boundary.tag = "Respawn";
    boundary.transform().SetPosition({25.0f, 0.0f, 0.0f});
    auto& box = boundary.AddComponent<BoxCollider>();
    box.size = {1.0f, 4.0f, 60.0f};
    box.isTrigger = true;

    harness.Step();
    const Vector2 onShip(camera.WorldToScreenPoint(Vector3(0.0f)));
    if (running) {
        game.EnableGame();
        Input::QueuePointer(Input::PointerAction::Down, onShip);
        harness.Step();
    }
    float sway = 0.0f;
    for (auto _ : state) {
        // Games last 18.5 seconds; keep one running, the pointer held and moving.
        if (running && !game.StartGame) game.EnableGame();
        sway = sway > 100.0f ? -100.0f : sway + 1.0f;
        Input::QueuePointer(Input::PointerAction::Move, onShip + Vector2(sway, 0.0f));
        Engine::Step(Harness::kFrameTime);
    }
    state.counters["hits"] = game.TimesthatgotHit;
}
BENCHMARK(AsteroidFrame)->ArgName("running")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
