// The asteroid field: a small ship the player drags across the ground plane
// while rocks fall from the top of the view, seen from straight above.
#include <array>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/behaviours/Spin.h"
#include "engine/core/Format.h"
#include "engine/graphics/Starfield.h"
#include "engine/physics/Collider.h"
#include "game/minigames/AsteroidPace.h"
#include "game/minigames/AstroidGameobject.h"
#include "game/voyage/Difficulty.h"
#include "game/minigames/HitShake.h"
#include "game/voyage/ResourceEcho.h"
#include "scenes/content/Content.h"
#include "scenes/kit/AsteroidMeshes.h"
#include "scenes/kit/LookDice.h"
#include "scenes/kit/Meshes.h"
#include "engine/behaviours/OrthographicFit.h"
#include "scenes/views/ProgramViews.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/Sparks.h"
#include "scenes/kit/WorldColours.h"
#include "engine/behaviours/SwitchWhen.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"

namespace starhop::program {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

const Vector3 kCentre = kAsteroidFieldCentre;
// Rocks come in from above the view and leave below it, in either orientation.
const float kLaunchZ = 215.0f;
// The side walls' inner faces, where a rock drifting sideways is taken back.
const float kEdgeX = kFieldHalfWidth + 35.0f;

void Boundary(const std::string& name, Vector3 offset, Vector3 size) {
    GameObject& wall = GameObject::Create(name);
    wall.tag = "Respawn";
    wall.transform().localPosition = kCentre + offset;
    wall.AddComponent<engine::BoxCollider>().size = size;
}

// A panel in the middle of the field with a title, a text and one button.
engine::Button& FieldPanel(engine::Canvas& canvas, const std::string& name, const std::string& title,
                           engine::Text*& text, const std::string& body, const std::string& button) {
    GameObject& root = canvas.gameObject();
    GameObject& panel = ui::Panel(root, name + " Panel", ui::Centred({700, 350})).gameObject();
    ui::Orient(panel, ui::Centred({700, 350}), ui::Between({0, 0.5f}, {1, 0.5f}, {20, -190}, {20, -190}));
    ui::Label(panel, name + " Title", ui::Top(52, 22, 24), title, ui::kHeadingSize, TextAnchor::MiddleCenter,
              ui::kAccent)
        .bold = true;
    text = &ui::Label(panel, name + " Text", ui::Between({0, 0}, {1, 1}, {28, 104}, {28, 84}), body);
    return ui::MakeButton(panel, name + " Button", ui::Bottom(ui::kButtonHeight, 26, 150), button);
}

}  // namespace

void BuildAsteroidField(Wiring& w) {
    engine::Camera& camera = kit::MakeCamera("Asteroid Camera", kCentre + Vector3(0, 300, 0), kit::LookingDown(), false);
    camera.orthographic = true;
    camera.backgroundColor = kit::kFieldSpace;
    engine::OrthographicFit& fit = camera.gameObject().AddComponent<engine::OrthographicFit>();
    fit.HalfWidth = kFieldHalfWidth + 10.0f;
    fit.HalfHeight = kFieldHalfHeight + 50.0f;
    w.asteroidCamera = camera;
    // Dust and far stars stream down the view as the ship flies up the field.
    engine::Starfield& stars = camera.gameObject().AddComponent<engine::Starfield>();
    stars.direction = {0, 0, 1};
    stars.speed = 60.0f;
    stars.extent = 700.0f;
    stars.count = 700;
    stars.starSize = 2.5f;
    stars.color = {0.75f, 0.7f, 0.85f, 1.0f};

    // The field's edges, drawn faintly where the rocks leave it: askew as
    // they fly, they drift past the launch points' span.
    for (float side : {-1.0f, 1.0f})
        kit::Sprite("Field Edge", engine::SpriteRenderer::Shape::Square, {0.5f, 0.3f, 0.35f, 1.0f},
                    kCentre + Vector3(side * kEdgeX, -5, 0), kit::FlatOnGround(), {2.0f, 2.0f * kLaunchZ, 1.0f}, 0);

    // The player's little ship, nose up the screen; its hull is a child, so
    // that a hit can shake the hull while the drag moves the ship.
    GameObject& ship = GameObject::Create("Field Ship");
    ship.transform().localPosition = kCentre + Vector3(0, 0, -kFieldHalfHeight + 30.0f);
    ship.tag = "MiniGameShip";
    GameObject& hull = kit::MeshObject("Field Ship Hull", meshes::Ship(), "Standard", kit::kHull,
                                       Vector3(0.0f), Vector3(2.4f), &ship);
    auto& trigger = ship.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kFieldShipRadius;
    MiniGameAsteroids& game = ship.AddComponent<MiniGameAsteroids>();
    game.MiniGamecamera = camera;
    // A thumb may press anywhere on the field; one pressed on the ship lifts
    // it clear above the finger tip.
    game.LiftAboveFinger = {0.0f, 0.0f, kFingerLift};
    game.FingerReach = kFingerLift;
    game.FieldMin = kCentre - Vector3(kFieldHalfWidth, 0, kFieldHalfHeight);
    game.FieldMax = kCentre + Vector3(kFieldHalfWidth, 0, kFieldHalfHeight);
    HitShake& shake = ship.AddComponent<HitShake>();
    shake.Game = game;
    shake.Hull = hull;
    shake.Flash = ui::kDanger;
    // The engines' glow streams out behind the ship, and a hit throws sparks.
    engine::ParticleEmitter& thrust = kit::Sparks("Field Ship Thrust", ship, {0.0f, -1.0f, -4.2f}, 60);
    thrust.rate = 40.0f;
    thrust.direction = {0.0f, 0.0f, -1.0f};
    thrust.spreadDegrees = 14.0f;
    thrust.speed = 55.0f;
    thrust.lifetime = 0.32f;
    thrust.startSize = 4.0f;
    thrust.endSize = 1.0f;
    thrust.startColor = kit::kThrust;
    thrust.endColor = {1.0f, 0.3f, 0.15f, 0.0f};
    engine::ParticleEmitter& sparks = kit::Sparks("Field Ship Sparks", ship, Vector3(0.0f), 30);
    sparks.speed = 70.0f;
    sparks.lifetime = 0.45f;
    sparks.startSize = 3.5f;
    sparks.startColor = {1.0f, 0.75f, 0.4f, 1.0f};
    sparks.endColor = {0.9f, 0.35f, 0.3f, 0.0f};
    sparks.shape = engine::SpriteRenderer::Shape::Diamond;
    shake.Sparks = sparks;
    game.AstroidSpeed = kAsteroidSpeed;
    game.SpawnofAstroids = kAsteroidLaunchSeconds;
    game.FirstShipmate = w.firstShipmate;
    game.SecondShipmate = w.secondShipmate;
    const content::AsteroidOutcomes& outcomes = content::AsteroidOutcomeTexts();
    game.ZeroHits = outcomes.zero;
    game.OneHits = outcomes.one;
    game.FourHits = outcomes.four;
    game.SevenHits = outcomes.seven;
    game.NineHits = outcomes.nine;
    game.TenHits = outcomes.ten;
    w.asteroids = game;

    // The pool waits at one park position above the top of the view, each rock
    // turned so that its right axis points down the field, a little askew.
    const std::array<float, 8> skew = {-10.0f, 6.0f, -3.0f, 9.0f, 0.0f, -7.0f, 4.0f, -5.0f};
    const Vector3 park = kCentre + Vector3(0, 0, 700);
    // Each rock shows one of the shapes the planet generator grew, sized,
    // tinted and tumbling as this voyage's dice say; the tumble is on the
    // rock's child, so that its flight along its right axis stays true.
    kit::LookDice dice(0xa57e401d);
    for (int k = 0; k < kAsteroidPool; ++k) {
        GameObject& rock = GameObject::Create("Asteroid " + std::to_string(k + 1));
        rock.transform().localPosition = park;
        rock.transform().localScale = Vector3(kAsteroidRadius * 0.8f);
        rock.tag = "Astroid";
        const float heading = 90.0f + skew[static_cast<std::size_t>(k) % skew.size()];
        rock.transform().localRotation = engine::EulerDegrees(0, heading, 0);
        const float grey = dice.Between(0.36f, 0.56f);
        const float warmth = dice.Between(0.0f, 0.1f);
        const int shape = dice.Below(meshes::kAsteroidShapes);
        const float size = dice.Between(1.5f, 1.9f);
        GameObject& body = kit::MeshObject("Asteroid Rock", meshes::Asteroid(shape), "Standard",
                                           {grey + warmth, grey, grey - warmth * 0.6f, 1.0f}, Vector3(0.0f),
                                           Vector3(size), &rock);
        body.transform().localRotation = dice.AnyTurn();
        body.AddComponent<engine::Spin>().DegreesPerSecond = dice.Within({-90, -60, -40}, {90, 60, 40});
        auto& collider = rock.AddComponent<engine::SphereCollider>();
        collider.isTrigger = true;
        collider.radius = 1.1f;
        game.Astroids.push_back(rock.AddComponent<AstroidGameobject>());
    }
    for (int k = 0; k < 5; ++k) {
        GameObject& point = GameObject::Create("Launch Point " + std::to_string(k + 1));
        point.transform().localPosition = kCentre + Vector3(-80.0f + 40.0f * k, 0, kLaunchZ);
        game.Spawnpoint.push_back(point);
    }
    Boundary("Field Floor", {0, 0, -kLaunchZ - 20.0f}, {420, 60, 20});
    Boundary("Field Left", {-kEdgeX - 10.0f, 0, 0}, {20, 60, 3 * kLaunchZ});
    Boundary("Field Right", {kEdgeX + 10.0f, 0, 0}, {20, 60, 3 * kLaunchZ});
    Boundary("Field Ceiling", {0, 0, kLaunchZ + 40.0f}, {420, 60, 20});

    // The view's own heads-up line, shown while its camera is.
    engine::Canvas& hud = ui::MakeCanvas("Asteroid HUD", 5, false);
    engine::CanvasWhen& showHud = hud.gameObject().AddComponent<engine::CanvasWhen>();
    showHud.Target = hud;
    showHud.Condition = [camera = engine::Ref<engine::Camera>(camera)] { return camera->enabled; };
    // One row on a wide screen; on a narrow one the hits and the help above
    // fuel and food, so that each holds at the largest text size.
    GameObject& bar = ui::Panel(hud.gameObject(), "Asteroid Bar", ui::Top(64), ui::kBar, 0.0f).gameObject();
    ui::Orient(bar, ui::Top(64), ui::Top(112));
    engine::Text& hits = ui::Label(bar, "Asteroid Hits", ui::Full(), "", ui::kHeadingSize, TextAnchor::MiddleLeft,
                                   ui::kAccent);
    ui::Orient(hits.gameObject(), ui::Between({0, 0}, {0.3f, 1}, {20, 0}, {0, 0}),
               ui::Between({0, 0.5f}, {0.45f, 1}, {20, 0}, {0, 0}));
    hits.bold = true;
    game.HitsText = hits;
    // What the hits will cost, in sight while dodging: the status display is
    // hidden in this view.
    for (const bool fuel : {true, false}) {
        ResourceEcho& echo = bar.AddComponent<ResourceEcho>();
        echo.Source = fuel ? w.stats->FuelText : w.stats->FoodText;
        engine::Text& level = ui::Label(bar, fuel ? "Asteroid Fuel" : "Asteroid Food", ui::Full(), "", ui::kBodySize,
                                        TextAnchor::MiddleCenter, ui::kInk);
        ui::Orient(level.gameObject(), ui::Between({fuel ? 0.3f : 0.46f, 0}, {fuel ? 0.46f : 0.62f, 1}),
                   ui::Between({fuel ? 0.0f : 0.5f, 0}, {fuel ? 0.5f : 1.0f, 0.5f}));
        echo.Target = level;
        echo.Prefix = fuel ? "Fuel " : "Food ";
    }
    // The help line says what to do before a game and how long is left
    // during one.
    engine::Text& help = ui::Label(bar, "Asteroid Help", ui::Full(), "Drag anywhere to steer", ui::kBodySize,
                                   TextAnchor::MiddleRight, ui::kDim);
    ui::Orient(help.gameObject(), ui::Between({0.62f, 0}, {1, 1}, {0, 0}, {20, 0}),
               ui::Between({0.45f, 0.5f}, {1, 1}, {0, 0}, {20, 0}));
    AsteroidPace& pace = ship.AddComponent<AsteroidPace>();
    pace.Game = game;
    pace.Clock = help;
    pace.Idle = help.text;
    const float thicker = Difficulty::PaceScale(Difficulty::Current());
    pace.FirstLaunchSeconds = kAsteroidLaunchSeconds / thicker;
    pace.LastLaunchSeconds = kAsteroidLastLaunchSeconds / thicker;
    pace.FirstSpeed = kAsteroidSpeed;
    pace.LastSpeed = kAsteroidLastSpeed;

    engine::Canvas& start = ui::MakeCanvas("Asteroid Start", 20, false);
    engine::Text* intro = nullptr;
    engine::Button& go = FieldPanel(start, "Asteroid Start", "Asteroid field", intro,
                                    "Drag anywhere on the field to steer your ship out of the rocks' way for " +
                                        engine::FormatFloat(MiniGameAsteroids::kGameSeconds) +
                                        " seconds. Every hit costs the ship: fuel, food, and at nine or ten hits "
                                        "the crew's health.",
                                    "Start");
    go.AddListener(engine::Action(game, &MiniGameAsteroids::StartMiniGame));
    go.AddListener(engine::Action(game, &MiniGameAsteroids::EnableGame));
    go.AddListener(ui::ShowCanvas(start, false));
    game.MiniGameStart = start;
    w.asteroidStart = start;

    engine::Canvas& over = ui::MakeCanvas("Asteroid Over", 20, false);
    engine::Text* outcome = nullptr;
    w.asteroidContinue = FieldPanel(over, "Asteroid Over", "Through the field", outcome, "", "Continue");
    game.OutcomeText = *outcome;
    game.MiniGameOver = over;
}

}  // namespace starhop::program
