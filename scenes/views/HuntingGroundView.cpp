// The hunting ground: crystal-backed beasts wander across a plain seen from
// above; the camp sells bullets and trades the crystals gathered.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/behaviours/ParticleEmitter.h"
#include "game/minigames/AnimalAI.h"
#include "game/minigames/BeastGait.h"
#include "game/minigames/HuntingMiniGame.h"
#include "game/minigames/hitParticlesDestroy.h"
#include "scenes/kit/AsteroidMeshes.h"
#include "scenes/kit/LookDice.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sparks.h"
#include "scenes/kit/TerrainMeshes.h"
#include "scenes/kit/WorldColours.h"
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

// A beast template: a round body on four legs, a head on a neck that dips to
// graze, and a ridge of glowing crystals along its back, the crystals the
// hunt gathers. It walks along its own right axis, head first. Templates
// stay under an inactive parent, so only their copies walk.
GameObject& Beast(GameObject& templates, int index, Color hide, kit::LookDice& dice) {
    GameObject& beast = GameObject::Create("Crystal Beast " + std::to_string(index + 1));
    beast.transform().SetParent(&templates.transform(), false);
    beast.tag = "Animal";
    auto& collider = beast.AddComponent<engine::SphereCollider>();
    collider.isTrigger = true;
    // A thumb's target: the body is about 60 pixels long on a phone held
    // either way, and a press a little off it still counts.
    collider.radius = kBeastPickRadius;
    AnimalAI& walker = beast.AddComponent<AnimalAI>();
    walker.speed = kAnimalSpeed;

    // Each colour of each moving part is one mesh (pieces merged), so that a
    // beast draws in a few calls: the body in its hide and its paler belly,
    // the head and face on its neck, the crystals, and the four legs.
    const Color belly{hide.r * 0.7f, hide.g * 0.7f, hide.b * 0.72f, 1.0f};
    const std::string name = beast.name;
    const float bulk = dice.Between(0.92f, 1.1f);
    GameObject& body = GameObject::Create("Beast Body");
    body.transform().SetParent(&beast.transform(), false);
    body.transform().localPosition = {0, 7, 0};
    kit::MeshObject("Beast Hide", meshes::LowSphere(), "Standard", hide, Vector3(0.0f), Vector3(21, 10, 13) * bulk,
                    &body);
    kit::MeshObject("Beast Belly",
                    meshes::Merged(name + " belly", {{meshes::LowSphere(), {-6, -0.5f, 0}, Vector3(11, 9, 12) * bulk},
                                                     {meshes::LowSphere(), {-12, 1, 0}, {6, 2.2f, 2.2f}}}),
                    "Standard", belly, Vector3(0.0f), Vector3(1.0f), &body);
    GameObject& neck = GameObject::Create("Beast Neck");
    neck.transform().SetParent(&body.transform(), false);
    neck.transform().localPosition = {8.5f, 1.5f, 0};
    kit::MeshObject("Beast Head", meshes::LowSphere(), "Standard", belly, {4.5f, 1.0f, 0}, {8.5f, 6.5f, 7}, &neck);
    kit::MeshObject("Beast Face",
                    meshes::Merged(name + " face", {{meshes::LowSphere(), {8.8f, 0.2f, 0}, {3.5f, 3, 4.2f}},
                                                    {meshes::LowSphere(), {2.5f, 3.0f, 3.8f}, {2.5f, 1.2f, 3.5f}},
                                                    {meshes::LowSphere(), {2.5f, 3.0f, -3.8f}, {2.5f, 1.2f, 3.5f}}}),
                    "Standard", hide, Vector3(0.0f), Vector3(1.0f), &neck);
    // The crystal ridge along the spine, leaning out left and right in turn,
    // tallest at the shoulders: from above, a row of glowing spikes.
    const Color glow = kit::kCrystalColours[static_cast<std::size_t>(index) % kit::kCrystalColours.size()];
    const std::array<float, 5> along = {6.0f, 2.5f, -1.0f, -4.5f, -8.0f};
    std::vector<meshes::Placement> ridge;
    for (std::size_t k = 0; k < along.size(); ++k) {
        const float side = k % 2 == 0 ? 1.0f : -1.0f;
        const float lean = side * dice.Between(38, 52);
        const float rake = dice.Between(-12, 12);
        ridge.push_back({meshes::Octahedron(), {along[k], 5.5f, side * 1.5f},
                         {1.5f, 5.2f - 0.5f * static_cast<float>(k), 1.5f}, engine::EulerDegrees(lean, 0, rake)});
    }
    kit::MeshObject("Beast Crystals", meshes::Merged(name + " crystals", ridge), "Unlit", glow, Vector3(0.0f),
                    Vector3(1.0f), &body);
    BeastGait& gait = beast.AddComponent<BeastGait>();
    gait.Walker = walker;
    gait.Body = body;
    gait.Head = neck;
    // The legs stand a little wide of the body, so their swing shows from above.
    for (const Vector3 hip : {Vector3{7, 5, 6.2f}, {7, 5, -6.2f}, {-6, 5, 6.2f}, {-6, 5, -6.2f}}) {
        GameObject& leg = GameObject::Create("Beast Leg");
        leg.transform().SetParent(&beast.transform(), false);
        leg.transform().localPosition = hip;
        kit::MeshObject("Beast Shank", meshes::Cube(), "Standard", belly, {0, -2.5f, 0}, {3.0f, 5, 2.4f}, &leg);
        gait.Legs.push_back(leg);
    }
    return beast;
}

// The ground under the hunt: low-poly land from our noise, lowest in the
// hollows, with boulders grown by the planet generator and bushes on the
// north and south edges where the beasts never go.
void Land(kit::LookDice& dice) {
    meshes::TerrainShape shape;
    shape.size = 520.0f;
    shape.cells = 20;
    shape.relief = 6.0f;
    shape.roughness = 0.009f;
    shape.noiseCentre = dice.Within(Vector3(-50.0f), Vector3(50.0f));
    const std::vector<std::shared_ptr<engine::Mesh>> bands = meshes::TerrainBands(shape);
    // Damp hollows, meadow, dry rises and bare tops.
    const std::array<Color, 4> colours = {Color{0.24f, 0.36f, 0.3f, 1}, {0.31f, 0.45f, 0.3f, 1},
                                          {0.4f, 0.5f, 0.31f, 1}, {0.52f, 0.52f, 0.4f, 1}};
    for (std::size_t k = 0; k < bands.size(); ++k)
        kit::MeshObject("Ground Band " + std::to_string(k + 1), bands[k], "Standard",
                        colours[std::min(k, colours.size() - 1)], kCentre + Vector3(0, -1, 0), Vector3(1.0f));
    std::vector<meshes::Placement> boulders;
    for (int k = 0; k < 5; ++k)
        boulders.push_back({meshes::Asteroid(dice.Below(meshes::kAsteroidShapes)),
                            {dice.Between(-kGroundHalfWidth, kGroundHalfWidth), -3.0f,
                             dice.Between(-kGroundHalfHeight, kGroundHalfHeight)},
                            Vector3(dice.Between(6, 10)), dice.AnyTurn()});
    kit::MeshObject("Boulders", meshes::Merged("boulders", boulders), "Standard", {0.42f, 0.4f, 0.34f, 1}, kCentre,
                    Vector3(1.0f));
    std::vector<meshes::Placement> bushes;
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 14; ++k) {
            const float x = -kGroundHalfWidth - 20 + (2 * kGroundHalfWidth + 40) * (k + dice.Between(0.1f, 0.9f)) / 14;
            bushes.push_back({meshes::LowSphere(), {x, 2, side * (kGroundHalfHeight + dice.Between(12, 22))},
                              {dice.Between(12, 20), 8, dice.Between(10, 16)}});
        }
    kit::MeshObject("Bushes", meshes::Merged("bushes", bushes), "Standard", {0.2f, 0.33f, 0.18f, 1}, kCentre,
                    Vector3(1.0f));
}

}  // namespace

void BuildHuntingGround(Wiring& w) {
    engine::Camera& camera = kit::MakeCamera("Hunting Camera", kCentre + Vector3(0, 300, 0), kit::LookingDown(), false);
    camera.orthographic = true;
    camera.backgroundColor = kit::kGroundShadow;
    // The plain between its hedges fills the room between the bars; held
    // upright, the camera turns so that the plain's length runs up the
    // screen and the beasts are large enough for a thumb.
    engine::OrientedCamera& turn = camera.gameObject().AddComponent<engine::OrientedCamera>();
    turn.Landscape = {kit::LookingDown(), kGroundHalfWidth + 10.0f, kGroundHalfHeight + 55.0f};
    turn.Portrait = {kit::LookingDownAlongMinusZ(), kGroundHalfHeight + 12.0f, kGroundHalfWidth + 70.0f};
    turn.Apply();
    w.huntingCamera = camera;

    kit::LookDice dice(0x9e57b0a5);
    Land(dice);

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
    for (std::size_t k = 0; k < points.size(); ++k) {
        GameObject& point = GameObject::Create("Beast Spawn " + std::to_string(k + 1));
        point.transform().localPosition = kCentre + points[k];
        point.transform().localRotation = engine::EulerDegrees(0, points[k].x < 0 ? 0.0f : 180.0f, 0);
        game.Spawnpoints.push_back(point);
        // Hides of dun, rust and slate, a little different every voyage.
        const Color hide = kit::kBeastHides[k % kit::kBeastHides.size()];
        const float shade = dice.Between(0.88f, 1.1f);
        game.Animal.push_back(
            Beast(templates, static_cast<int>(k), {hide.r * shade, hide.g * shade, hide.b * shade, 1.0f}, dice));
    }
    // A hit: a flash and the beast's crystals flying apart.
    GameObject& burst = GameObject::Create("Hit Burst");
    burst.transform().SetParent(&templates.transform(), false);
    burst.AddComponent<hitParticlesDestroy>().destroyHitParticlesAfterTime = kHitEffectSeconds;
    kit::Sprite("Hit Flash", engine::SpriteRenderer::Shape::Diamond, ui::kAccent, {0, 20, 0}, kit::FlatOnGround(),
                Vector3(12.0f), 5, &burst);
    engine::ParticleEmitter& shards = kit::Sparks("Hit Shards", burst, {0, 22, 0}, 20);
    shards.burstOnStart = 18;
    shards.speed = 60.0f;
    shards.lifetime = 0.5f;
    shards.startSize = 3.5f;
    shards.startColor = kit::kCrystalColours[0];
    shards.endColor = {0.6f, 0.5f, 1.0f, 0.0f};
    shards.shape = engine::SpriteRenderer::Shape::Diamond;
    shards.sortingOrder = 6;
    game.hitParticlesGameObject = burst;
    // A miss shows as a ring and a puff of dust where the shot struck the land.
    GameObject& puff = GameObject::Create("Miss Puff");
    puff.transform().SetParent(&templates.transform(), false);
    puff.AddComponent<hitParticlesDestroy>().destroyHitParticlesAfterTime = kHitEffectSeconds;
    kit::Sprite("Miss Ring", engine::SpriteRenderer::Shape::Circle, {0.86f, 0.84f, 0.76f, 0.55f}, {0, 6, 0},
                kit::FlatOnGround(), Vector3(9.0f), 5, &puff);
    engine::ParticleEmitter& dust = kit::Sparks("Miss Dust", puff, {0, 7, 0}, 12);
    dust.burstOnStart = 10;
    dust.speed = 26.0f;
    dust.lifetime = 0.55f;
    dust.drag = 3.0f;
    dust.startSize = 4.0f;
    dust.endSize = 7.0f;
    dust.startColor = {0.82f, 0.78f, 0.66f, 0.7f};
    dust.endColor = {0.7f, 0.66f, 0.56f, 0.0f};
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
                                       ui::kHeadingSize, TextAnchor::MiddleRight, kit::kCrystalColours[0]);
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
              "Rest: drop the crystals; the outfitter restocks at new prices.", ui::kSmallSize, TextAnchor::MiddleLeft,
              ui::kDim);
    ui::MakeButton(restLine, "Rest Button", ui::Between({1, 0}, {1, 1}, {-160, 0}, {0, 0}), "Rest")
        .AddListener(engine::Action(game, &HuntingMiniGame::Rest));
}

}  // namespace starhop::program
