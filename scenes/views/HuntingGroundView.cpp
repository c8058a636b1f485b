// The hunting ground: crystal-backed beasts wander across a plain seen from
// above; the camp sells bullets and trades the crystals gathered.
#include <array>

#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "game/minigames/AnimalAI.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/hitParticlesDestroy.h"
#include "scenes/kit/Meshes.h"
#include "engine/behaviours/OrientedCamera.h"
#include "scenes/views/ProgramViews.h"
#include "scenes/kit/SceneKit.h"
#include "engine/behaviours/SwitchWhen.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"

namespace starhop::program {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

const Vector3 kCentre = kHuntingGroundCentre;

void Edge(const std::string& name, Vector3 offset, Vector3 size) {
    GameObject& edge = GameObject::Create(name);
    edge.tag = "Edge";
    edge.transform().localPosition = kCentre + offset;
    edge.AddComponent<engine::BoxCollider>().size = size;
}

// A beast template: a body, a head and the crystal on its back, walking along
// its own right axis. Templates stay under an inactive parent, so only their
// copies walk.
GameObject& Beast(GameObject& templates, int index, Color hide) {
    GameObject& beast = GameObject::Create("Crystal Beast " + std::to_string(index + 1));
    beast.transform().SetParent(&templates.transform(), false);
    beast.tag = "Animal";
    auto& collider = beast.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    // A thumb's target: the body is about 60 pixels long on a phone held
    // either way, and a press a little off it still counts.
    collider.radius = kBeastPickRadius;
    beast.AddComponent<AnimalAI>().speed = kAnimalSpeed;
    kit::MeshObject("Body", meshes::Cube(), "Standard", hide, {0, 4, 0}, {18, 8, 11}, &beast);
    kit::MeshObject("Head", meshes::Cube(), "Standard", hide, {12, 5, 0}, {7, 7, 7}, &beast);
    kit::MeshObject("Crystal", meshes::Octahedron(), "Unlit", {0.45f, 0.95f, 1.0f, 1.0f}, {-1, 12, 0}, {4, 6, 4},
                    &beast);
    return beast;
}

}  // namespace

void BuildHuntingGround(Wiring& w) {
    engine::Camera& camera = kit::MakeCamera("Hunting Camera", kCentre + Vector3(0, 300, 0), kit::LookingDown(), false);
    camera.orthographic = true;
    camera.backgroundColor = {0.05f, 0.07f, 0.05f, 1.0f};
    // The plain between its hedges fills the room between the bars; held
    // upright, the camera turns so that the plain's length runs up the
    // screen and the beasts are large enough for a thumb.
    engine::OrientedCamera& turn = camera.gameObject().AddComponent<engine::OrientedCamera>();
    turn.Landscape = {kit::LookingDown(), kGroundHalfWidth + 10.0f, kGroundHalfHeight + 55.0f};
    turn.Portrait = {kit::LookingDownAlongMinusZ(), kGroundHalfHeight + 12.0f, kGroundHalfWidth + 70.0f};
    turn.Apply();
    w.huntingCamera = camera;

    kit::MeshObject("Plain", meshes::Cube(), "Standard", {0.28f, 0.42f, 0.3f, 1.0f}, kCentre + Vector3(0, -3, 0),
                    {900, 2, 900});
    // Hedges along the north and south edges; the beasts come and go by the flanks.
    for (float side : {-1.0f, 1.0f})
        kit::MeshObject("Hedge", meshes::Cube(), "Standard", {0.2f, 0.32f, 0.2f, 1.0f},
                        kCentre + Vector3(0, 1, side * (kGroundHalfHeight + 14)), {2 * kGroundHalfWidth + 30, 6, 8});
    const std::array<Vector3, 5> rocks = {Vector3{-60, 0, 45}, {35, 0, -50}, {75, 0, 30}, {-20, 0, -15}, {10, 0, 55}};
    for (std::size_t k = 0; k < rocks.size(); ++k)
        kit::MeshObject("Boulder " + std::to_string(k + 1), meshes::Octahedron(), "Standard",
                        {0.42f, 0.4f, 0.38f, 1.0f}, kCentre + rocks[k], Vector3(5.0f + 2.0f * (k % 3)));

    GameObject& hunt = GameObject::Create("Hunting Ground");
    hunt.transform().localPosition = kCentre;
    HuntingMiniGame& game = hunt.AddComponent<HuntingMiniGame>();
    w.hunting = game;
    game.MiniGamecamera = camera;
    game.AnimalSpawnHappen = kAnimalSeconds;
    game.FoodMultiplayer = kCrystalFactor;
    game.destroyHitParticlesAfterTime = kHitEffectSeconds;
    game.rayLength = 600.0f;
    game.animator = hunt.AddComponent<engine::Animator>();

    GameObject& templates = GameObject::Create("Hunting Templates");
    templates.SetActive(false);
    // Spawn points on both flanks, turned so that the beasts walk inward.
    const std::array<Vector3, 4> points = {Vector3{-kGroundHalfWidth + 10, 0, -40}, {-kGroundHalfWidth + 10, 0, 25},
                                           {kGroundHalfWidth - 10, 0, -15}, {kGroundHalfWidth - 10, 0, 45}};
    const std::array<Color, 4> hides = {Color{0.62f, 0.46f, 0.3f, 1}, {0.5f, 0.36f, 0.42f, 1},
                                        {0.7f, 0.6f, 0.4f, 1}, {0.44f, 0.4f, 0.52f, 1}};
    for (std::size_t k = 0; k < points.size(); ++k) {
        GameObject& point = GameObject::Create("Beast Spawn " + std::to_string(k + 1));
        point.transform().localPosition = kCentre + points[k];
        point.transform().localRotation = engine::EulerDegrees(0, points[k].x < 0 ? 0.0f : 180.0f, 0);
        game.Spawnpoints.push_back(point);
        game.Animal.push_back(Beast(templates, static_cast<int>(k), hides[k]));
    }
    GameObject& burst = kit::Sprite("Hit Burst", engine::SpriteRenderer::Shape::Diamond, {1.0f, 0.85f, 0.3f, 1.0f},
                                    {0, 20, 0}, kit::FlatOnGround(), Vector3(14.0f), 5, &templates);
    burst.AddComponent<hitParticlesDestroy>().destroyHitParticlesAfterTime = kHitEffectSeconds;
    game.hitParticlesGameObject = burst;
    // A miss shows as a grey puff where the shot struck the plain.
    GameObject& puff = kit::Sprite("Miss Puff", engine::SpriteRenderer::Shape::Circle, {0.8f, 0.8f, 0.75f, 0.7f},
                                   {0, 6, 0}, kit::FlatOnGround(), Vector3(10.0f), 5, &templates);
    puff.AddComponent<hitParticlesDestroy>().destroyHitParticlesAfterTime = kHitEffectSeconds;
    game.MissMark = puff;

    Edge("Edge West", {-kGroundHalfWidth - 25, 0, 0}, {20, 60, 400});
    Edge("Edge East", {kGroundHalfWidth + 25, 0, 0}, {20, 60, 400});
    Edge("Edge North", {0, 0, kGroundHalfHeight + 25}, {400, 60, 20});
    Edge("Edge South", {0, 0, -kGroundHalfHeight - 25}, {400, 60, 20});

    // Heads-up bars, shown with the view.
    engine::Canvas& hud = ui::MakeCanvas("Hunting HUD", 5, false);
    engine::CanvasWhen& showHud = hud.gameObject().AddComponent<engine::CanvasWhen>();
    showHud.Target = hud;
    showHud.Condition = [camera = engine::Ref<engine::Camera>(camera)] { return camera->enabled; };
    GameObject& top = ui::Panel(hud.gameObject(), "Hunting Bar", ui::Top(64), ui::kBar, 0.0f).gameObject();
    engine::Text& bullets = ui::Label(top, "Hunting Bullets", ui::Between({0, 0}, {0.35f, 1}, {20, 0}, {0, 0}), "",
                                      ui::kHeadingSize, TextAnchor::MiddleLeft, ui::kAccent);
    bullets.bold = true;
    engine::Text& crystals = ui::Label(top, "Hunting Crystals", ui::Between({0.65f, 0}, {1, 1}, {0, 0}, {20, 0}), "",
                                       ui::kHeadingSize, TextAnchor::MiddleRight, {0.55f, 0.95f, 1.0f, 1.0f});
    crystals.bold = true;
    // The money the bullets are bought with, in sight while hunting too.
    engine::Text& money = ui::Label(top, "Hunting Money", ui::Between({0.35f, 0}, {0.65f, 1}), "", ui::kHeadingSize,
                                    TextAnchor::MiddleCenter, ui::kInk);
    money.bold = true;
    w.stats->CurrencyText.push_back(money);
    game.BulletsDisplay = bullets;
    game.AmountFoodGathered = crystals;

    GameObject& bottom = ui::Panel(hud.gameObject(), "Hunting Controls Bar", ui::Bottom(82), ui::kBar, 0.0f).gameObject();
    GameObject& row = ui::Node(bottom, "Hunting Controls", ui::Full(12));
    engine::Button& start = ui::MakeButton(row, "Start Hunt", ui::Column(0, 4, 12), "Hunt");
    engine::Button& stop = ui::MakeButton(row, "Stop Hunt", ui::Column(1, 4, 12), "Stop");
    w.huntingShipButton = ui::MakeButton(row, "Hunting To Ship", ui::Column(2, 4, 12), "To the ship");
    w.huntingMapButton = ui::MakeButton(row, "Hunting To Map", ui::Column(3, 4, 12), "Star map");
    start.AddListener(engine::Action(game, &HuntingMiniGame::StartMiniGame));
    stop.AddListener(engine::Action(game, &HuntingMiniGame::StopMiniGame));
    const engine::Ref<HuntingMiniGame> hunting(game);
    auto offer = [&](engine::Button& button, bool whileHunting) {
        engine::ButtonWhen& when = button.gameObject().AddComponent<engine::ButtonWhen>();
        when.Target = button;
        when.Condition = [hunting, whileHunting] { return hunting->StartGame == whileHunting; };
    };
    offer(start, false);
    offer(stop, true);

    // How to shoot, shown while a hunt runs (the camp says how to begin).
    engine::Canvas& help = ui::MakeCanvas("Hunting Help", 5, false);
    engine::CanvasWhen& showHelp = help.gameObject().AddComponent<engine::CanvasWhen>();
    showHelp.Target = help;
    showHelp.Condition = [camera = engine::Ref<engine::Camera>(camera), hunting] {
        return camera->enabled && hunting->StartGame;
    };
    ui::Label(help.gameObject(), "Hunting Help Line", ui::Top(30, 70, 16),
              "Tap a beast to shoot: each shot costs a bullet. Stop ends the hunt.", ui::kSmallSize,
              TextAnchor::MiddleCenter, ui::kDim);
    // Leaving ends the hunt: a hunt left running would spend a bullet on
    // every press in the other views.
    w.huntingShipButton->AddListener(engine::Action(game, &HuntingMiniGame::StopMiniGame));
    w.huntingMapButton->AddListener(engine::Action(game, &HuntingMiniGame::StopMiniGame));

    // The camp, over the plain while no hunt runs: the bullet store and the
    // crystal trade.
    engine::Canvas& camp = ui::MakeCanvas("Hunting Camp", 15, false);
    engine::CanvasWhen& showCamp = camp.gameObject().AddComponent<engine::CanvasWhen>();
    showCamp.Target = camp;
    showCamp.Condition = [camera = engine::Ref<engine::Camera>(camera), hunting] {
        return camera->enabled && !hunting->StartGame;
    };
    GameObject& panel = ui::Panel(camp.gameObject(), "Camp Panel", ui::Centred({780, 470})).gameObject();
    ui::Orient(panel, ui::Centred({780, 470}, {0.5f, 0.5f}, {0, -10}),
               ui::Between({0, 0.5f}, {1, 0.5f}, {12, -280}, {12, -280}));
    GameObject& rows = ui::Node(panel, "Camp Rows", ui::Full(20));
    auto rowRect = [](int k) { return ui::Row(k + 1, 6, 8); };
    GameObject& heading = ui::Node(rows, "Camp Heading", ui::Row(0, 6, 8));
    ui::Label(heading, "Camp Title", ui::Between({0, 0.4f}, {1, 1}), "Camp outfitter", ui::kHeadingSize,
              TextAnchor::MiddleCenter, ui::kAccent)
        .bold = true;
    ui::Label(heading, "Camp Help", ui::Between({0, 0}, {1, 0.4f}), "Buy bullets, then press Hunt below.",
              ui::kSmallSize, TextAnchor::MiddleCenter, ui::kDim);
    GameObject& stock = ui::Node(rows, "Camp Stock", rowRect(0));
    game.MaxBulletImage = ui::Label(stock, "Bullet Stock", ui::Column(0, 2, 12), "", ui::kBodySize, TextAnchor::MiddleLeft);
    game.CostBulletText = ui::Label(stock, "Bullet Price", ui::Column(1, 2, 12), "", ui::kBodySize, TextAnchor::MiddleRight);
    GameObject& amount = ui::Node(rows, "Camp Amount", rowRect(1));
    engine::Button& less = ui::MakeButton(amount, "Fewer Bullets", ui::Column(0, 4, 12), "-", 30.0f);
    game.AmountBulletText = ui::Label(amount, "Bullet Amount", ui::Column(1, 4, 12), "", 28.0f);
    engine::Button& more = ui::MakeButton(amount, "More Bullets", ui::Column(2, 4, 12), "+", 30.0f);
    engine::Button& buy = ui::MakeButton(amount, "Buy Bullets", ui::Column(3, 4, 12), "Buy");
    less.AddListener(engine::Action(game, &HuntingMiniGame::AmountBulletChangeDown));
    more.AddListener(engine::Action(game, &HuntingMiniGame::AmountBulletChangeUp));
    buy.AddListener(engine::Action(game, &HuntingMiniGame::BuyBullets));

    auto trade = [&](int k, const std::string& name, const std::string& caption, void (HuntingMiniGame::*action)()) {
        GameObject& line = ui::Node(rows, name, rowRect(k));
        engine::Text& offer = ui::Label(line, name + " Offer", ui::Between({0, 0}, {1, 1}, {0, 0}, {170, 0}), "",
                                        ui::kSmallSize, TextAnchor::MiddleLeft, ui::kDim);
        ui::MakeButton(line, name + " Button", ui::Between({1, 0}, {1, 1}, {-160, 0}, {0, 0}), caption)
            .AddListener(engine::Action(game, action));
        return engine::Ref<engine::Text>(offer);
    };
    game.FoodPercentagetoKeep = trade(2, "Keep Crystals", "Eat them", &HuntingMiniGame::KeepFood);
    game.SellingPerFood = trade(3, "Sell Crystals", "Sell them", &HuntingMiniGame::SellFood);
    GameObject& restLine = ui::Node(rows, "Camp Rest", rowRect(4));
    ui::Label(restLine, "Rest Offer", ui::Between({0, 0}, {1, 1}, {0, 0}, {170, 0}),
              "Rest: the crystals are dropped and the outfitter restocks.", ui::kSmallSize, TextAnchor::MiddleLeft,
              ui::kDim);
    ui::MakeButton(restLine, "Rest Button", ui::Between({1, 0}, {1, 1}, {-160, 0}, {0, 0}), "Rest")
        .AddListener(engine::Action(game, &HuntingMiniGame::Rest));
}

}  // namespace starhop::program
