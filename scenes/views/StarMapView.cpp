// The star map: rows of planets along -z, seen from above with the voyage
// running left to right on a wide screen and up a tall one; a black cover
// over the rows not yet reached, rails that mark each stretch travelled, the
// route flown, the ship marker and the selection.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Starfield.h"
#include "engine/physics/Collider.h"
#include "game/starmap/DragCamera.h"
#include "game/starmap/MapPopUp.h"
#include "game/starmap/PlanetSpawn.h"
#include "game/starmap/RotatePlanet.h"
#include "game/starmap/RotatePlanet2.h"
#include "game/planets/PlanetBuildProgress.h"
#include "engine/behaviours/FaceMaterialMirror.h"
#include "engine/behaviours/FollowPosition.h"
#include "engine/behaviours/GlideAfterJump.h"
#include "engine/behaviours/ParticleEmitter.h"
#include "game/starmap/LegPlanner.h"
#include "game/starmap/PlanetFocus.h"
#include "game/starmap/PlanetProfile.h"
#include "scenes/content/Content.h"
#include "engine/behaviours/KeepScreenSize.h"
#include "game/voyage/Settings.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sparks.h"
#include "scenes/kit/WorldColours.h"
#include "game/starmap/NextRowMarks.h"
#include "game/starmap/RouteTrail.h"
#include "game/starmap/UnchartedSlots.h"
#include "engine/behaviours/OrientedCamera.h"
#include "scenes/views/ProgramViews.h"
#include "scenes/kit/SceneKit.h"
#include "engine/behaviours/SwitchWhen.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"

namespace starhop::program {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

// The columns (-1, 0, 1) each row's slots stand in. Every row has all three,
// so from any planet two planets of the next row lie in another column:
// every hop after the first is a choice between two at least.
const std::array<std::vector<int>, kRows> kRowColumns = {{
    {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1},
    {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1},
}};

// A map planet's badge: a ring of its kind's colour around it, read against
// the legend on the map's bar.
Color KindColour(PlanetTerms::Kind kind) {
    switch (kind) {
        case PlanetTerms::Kind::Depot: return kit::kDepot;
        case PlanetTerms::Kind::Trader: return kit::kTrader;
        case PlanetTerms::Kind::Hunting: return ui::kAccent;
        case PlanetTerms::Kind::Danger: return ui::kDanger;
    }
    return ui::kInk;
}

float RowZ(int row) { return kRowZ[static_cast<std::size_t>(std::clamp(row, 0, kRows - 1))]; }

Vector3 SlotPosition(int row, int column) { return {kMapX + kColumnSpacing * column, 0.0f, RowZ(row)}; }

template <class Spin>
void AddSpin(GameObject& planet) {
    Spin& spin = planet.AddComponent<Spin>();
    spin.minRotaionSpeed = kMinSpin;
    spin.MaxRoationSpeed = kMaxSpin;
}

// A pool planet: grown from a look, pressable (tag, a generous collider), with
// a renderer of its own whose material the map may replace by grey.
GameObject& PoolPlanet(int index, Vector3 parked) {
    const std::vector<kit::PlanetLook>& looks = kit::PlanetLooks();
    const kit::PlanetLook& look = looks[static_cast<std::size_t>(index) % looks.size()];
    const float radius = kMapPlanetScale * (0.86f + 0.05f * static_cast<float>(index % 4));
    GameObject& planet = kit::GrowPlanet("Planet " + std::to_string(index + 1), look, kPlanetResolution, parked, radius);
    planet.tag = "Planet";
    planet.transform().localRotation = engine::EulerDegrees(18.0f * (index % 3) - 18.0f, 37.0f * index, 0);
    planet.AddComponent<engine::SphereCollider>().radius = kMapPlanetPickRadius;
    planet.AddComponent<engine::MeshRenderer>().sharedMaterial =
        engine::Material::Create("Standard", look.colour->planetColour);
    planet.AddComponent<engine::FaceMaterialMirror>();
    // What it holds, for the map's note and the leg that ends here.
    const std::vector<PlanetTerms>& profiles = content::MapPlanets();
    const PlanetTerms& terms = profiles[static_cast<std::size_t>(index) % profiles.size()];
    planet.AddComponent<PlanetProfile>().Terms = terms;
    GameObject& badge = GameObject::Create(planet.name + " Badge");
    badge.transform().localPosition = parked - Vector3(0, 8, 0);
    kit::Sprite(planet.name + " Badge Ring", SpriteRenderer::Shape::Circle, KindColour(terms.kind), {0, 0, 0},
                kit::FlatOnGround(), Vector3(2.0f * radius + 26.0f), 1, &badge);
    engine::FollowPosition& follow = badge.AddComponent<engine::FollowPosition>();
    follow.Target = planet;
    follow.Offset = {0, -8, 0};
    if (index % 2 == 0)
        AddSpin<RotatePlanet>(planet);
    else
        AddSpin<RotatePlanet2>(planet);
    return planet;
}

GameObject& Rail(const std::string& name, float x, float fromZ, float toZ) {
    return kit::Sprite(name, SpriteRenderer::Shape::Square, kit::kRail,
                       {x, 1.0f, (fromZ + toZ) * 0.5f}, kit::FlatOnGround(), {5.0f, std::abs(toZ - fromZ), 1.0f}, 0);
}

GameObject& AcrossLine(const std::string& name, float z, Color color) {
    return kit::Sprite(name, SpriteRenderer::Shape::Square, color, {kMapX, 1.0f, z}, kit::FlatOnGround(),
                       {2.0f * (kColumnSpacing + 110.0f), 6.0f, 1.0f}, 0);
}

}  // namespace

void BuildStarMap(Wiring& w) {
    engine::Camera& camera = kit::MakeCamera("Map Camera", {kMapX, kMapCameraHeight, kMapCameraStartZ},
                                             kit::LookingDownAlongMinusZ(), true);
    camera.orthographic = true;
    camera.farClipPlane = 1000.0f;
    camera.backgroundColor = kit::kSpace;
    // Held upright, the camera turns so that the voyage runs up the screen.
    engine::OrientedCamera& turn = camera.gameObject().AddComponent<engine::OrientedCamera>();
    turn.Landscape = {kit::LookingDownAlongMinusZ(), kMapHalfLength, kMapHalfWidth};
    turn.Portrait = {kit::LookingDownVoyageUp(), kMapHalfWidth, kMapPortraitHalfLength};
    turn.Apply();
    engine::Starfield& stars = camera.gameObject().AddComponent<engine::Starfield>();
    stars.speed = 0.0f;
    stars.extent = 4000.0f;
    stars.count = 1800;
    DragCamera& drag = camera.gameObject().AddComponent<DragCamera>();
    drag.MiniMapCamera = camera;
    drag.dragSpeed = kDragSpeed;

    const auto grey = engine::Material::Create("Standard", {0.3f, 0.31f, 0.35f, 1.0f});

    // The slots, row by row, and a pool two planets larger, so that every
    // voyage shows a different selection.
    PlanetSpawn& spawn = GameObject::Create("Planet Spawn").AddComponent<PlanetSpawn>();
    for (int row = 0; row < kRows; ++row)
        for (int column : kRowColumns[static_cast<std::size_t>(row)]) {
            GameObject& slot = GameObject::Create("Map Slot " + std::to_string(row) + "." + std::to_string(column + 1));
            slot.transform().localPosition = SlotPosition(row, column);
            spawn.Spawnpoints.push_back(slot);
        }
    const int pool = spawn.Spawnpoints.Length() + kSpareMapPlanets;
    for (int k = 0; k < pool; ++k)
        spawn.Planets.push_back(PoolPlanet(k, {kMapX, -2000.0f, 3000.0f + 100.0f * k}));
    spawn.numberofPlanets = spawn.Spawnpoints.Length();
    spawn.GreyPlanet = grey;

    // Home, where the marker waits before the first hop.
    const float homeZ = kRowZ0 + 105.0f;
    kit::Sprite("Map Home", SpriteRenderer::Shape::Circle, kit::kRoute, {kMapX, 1.0f, homeZ},
                kit::FlatOnGround(), Vector3(34.0f), 1);
    GameObject& marker = GameObject::Create("Map Ship");
    marker.transform().localPosition = {kMapX, kMarkerHeight, homeZ};
    // A hop is flown, not jumped: the icon glides from the planet left to the
    // one reached, its engines streaming behind it.
    GameObject& glider = GameObject::Create("Map Ship Glide");
    glider.transform().SetParent(&marker.transform(), false);
    glider.transform().localPosition = {-52, 0, 0};
    GameObject& icon = kit::MeshObject("Map Ship Icon", meshes::Ship(), "Unlit", {0.98f, 0.92f, 0.75f, 1.0f},
                                       Vector3(0.0f), Vector3(5.0f), &glider);
    icon.transform().localRotation = engine::EulerDegrees(0, 180.0f, 0);
    engine::ParticleEmitter& trail = kit::Sparks("Map Ship Trail", glider, Vector3(0.0f), 48);
    trail.direction = {0.0f, 1.0f, 0.0f};
    trail.speed = 12.0f;
    trail.lifetime = 0.9f;
    trail.startSize = 16.0f;
    trail.endSize = 4.0f;
    trail.startColor = kit::kThrust;
    trail.endColor = {1.0f, 0.4f, 0.2f, 0.0f};
    trail.sortingOrder = 4;
    engine::GlideAfterJump& glide = glider.AddComponent<engine::GlideAfterJump>();
    glide.Seconds = kHopGlideSeconds;
    glide.JumpDistance = 40.0f;
    glide.Still = [] { return Settings::ReducedMotion(); };
    glide.Trail = trail;
    glide.TrailRate = 50.0f;
    spawn.Ship = marker;
    auto keepSize = [&](GameObject& object) {
        engine::KeepScreenSize& size = object.AddComponent<engine::KeepScreenSize>();
        size.View = camera;
        size.ReferenceSize = 800.0f;
    };
    keepSize(marker);

    // The selection: a bright disc under the chosen planet, wider than its
    // glow, and an arrow just behind it pointing the way the voyage runs, in
    // the gap between rows whichever way the map is turned.
    GameObject& arrow = GameObject::Create("Selection Arrow");
    arrow.transform().localPosition = {kMapX, -2000.0f, homeZ};
    kit::Sprite("Selection Disc", SpriteRenderer::Shape::Circle, ui::kAccent, {0, -12, 0}, kit::FlatOnGround(),
                Vector3(2.0f * kHopMarkRadius + 24.0f), 2, &arrow);
    kit::Sprite("Selection Arrow Sprite", SpriteRenderer::Shape::Triangle, ui::kAccent, {0, 40, kHopMarkRadius + 46},
                engine::EulerDegrees(90, 0, 0), Vector3(46.0f), 5, &arrow);

    // A glow under every planet the next hop may reach; a little of it may
    // lie under the cover's edge, never a planet beyond it.
    NextRowMarks& marks = GameObject::Create("Next Row Marks").AddComponent<NextRowMarks>();
    const engine::Color glow{ui::kAccent.r, ui::kAccent.g, ui::kAccent.b, 0.4f};
    for (int row = 0; row < kRows; ++row)
        for (int column : kRowColumns[static_cast<std::size_t>(row)]) {
            // Named "row.column", columns 1 to 3 from the left.
            const std::string place = std::to_string(row) + "." + std::to_string(column + 2);
            GameObject& mark = kit::Sprite("Hop Mark " + place, SpriteRenderer::Shape::Circle, glow,
                                           SlotPosition(row, column) - Vector3(0, 10, 0), kit::FlatOnGround(),
                                           Vector3(2.0f * kHopMarkRadius), 1);
            marks.Marks.push_back(mark.RequireComponent<SpriteRenderer>());
            marks.Rows.push_back(row);
        }

    // The cover's near edge is its position: everything beyond lies under it.
    GameObject& cover = GameObject::Create("Map Cover");
    cover.transform().localPosition = {kMapX, kCoverY, RowZ(0) - 40.0f};
    // A shade lighter than open space, so the frontier reads as uncharted.
    kit::Sprite("Map Cover Sprite", SpriteRenderer::Shape::Square, kit::kUncharted, {0, 0, -4000},
                kit::FlatOnGround(), {8000.0f, 8000.0f, 1.0f}, 10, &cover);
    // It also stops presses from reaching the hidden planets.
    auto& shield = cover.AddComponent<engine::BoxCollider>();
    shield.size = {8000.0f, 4.0f, 8000.0f};
    shield.center = {0, 0, -4000.0f};

    MiniMapPointanClick& map = GameObject::Create("Star Map").AddComponent<MiniMapPointanClick>();
    marks.Map = map;
    w.nextRowMarks = marks;
    map.MiniCamera = camera;
    map.BlackCover = cover;
    map.Ship = marker;
    map.ArrowSprite = arrow;
    map.GreyPlanet = grey;
    map.RangeofShip = {0, 0, kShortestHop};
    map.FowardRangeShip = {0, 0, kFarthestReach};
    map.Spawnpoints = w.copySlots;
    // Keys and a gamepad pick planets as a tap does; their ring goes round
    // the glow a reachable planet stands on.
    for (const Ref<GameObject>& planet : spawn.Planets) {
        PlanetFocus& focus = planet->AddComponent<PlanetFocus>();
        focus.Map = map;
        focus.Radius = kHopMarkRadius;
    }

    // The legs follow the planets chosen (their stops are added by Stops.cpp).
    LegPlanner& legs = GameObject::Create("Leg Planner").AddComponent<LegPlanner>();
    legs.Map = map;
    for (const Ref<GameObject>& planet : spawn.Planets) legs.Planets.push_back(planet->RequireComponent<PlanetProfile>());
    w.legs = legs;

    // Over the cover, a faint ring where each uncharted planet lies.
    UnchartedSlots& uncharted = GameObject::Create("Uncharted Slots").AddComponent<UnchartedSlots>();
    uncharted.Map = map;
    for (int row = 1; row < kRows; ++row)
        for (int column : kRowColumns[static_cast<std::size_t>(row)]) {
            const std::string place = std::to_string(row) + "." + std::to_string(column + 2);
            GameObject& ring = kit::Sprite("Uncharted " + place, SpriteRenderer::Shape::Circle, kit::kUnchartedRing,
                                           SlotPosition(row, column) + Vector3(0, kCoverY + 2.0f, 0),
                                           kit::FlatOnGround(), Vector3(1.6f * kHopMarkRadius), 11);
            uncharted.Rings.push_back(ring.RequireComponent<SpriteRenderer>());
            uncharted.Rows.push_back(row);
        }

    // The route flown, one leg a travel, under the planets.
    RouteTrail& route = GameObject::Create("Route Trail").AddComponent<RouteTrail>();
    route.Map = map;
    route.Width = 10.0f;
    for (int leg = 0; leg < kHops; ++leg)
        route.Segments.push_back(kit::Sprite("Route Leg " + std::to_string(leg + 1), SpriteRenderer::Shape::Square,
                                             {kit::kRoute.r, kit::kRoute.g, kit::kRoute.b, 0.9f}, {kMapX, 2.0f, homeZ}, kit::FlatOnGround(),
                                             Vector3(1.0f), 3));

    // Rails along both flanks, one pair a stretch travelled; the finish line
    // before the last planet's row, and the start line that always shows.
    const float railX = kColumnSpacing + 95.0f;
    const std::array<Ref<GameObject>*, 16> pairs = {
        &map.LineSprite,   &map.LineSprite2,  &map.LineSprite3,  &map.LineSprite4,  &map.LineSprite5,  &map.LineSprite6,
        &map.LineSprite7,  &map.LineSprite8,  &map.LineSprite10, &map.LineSprite11, &map.LineSprite12, &map.LineSprite13,
        &map.LineSprite14, &map.LineSprite15, &map.LineSprite16, &map.LineSprite17};
    for (int stretch = 0; stretch < 8; ++stretch) {
        const float from = RowZ(stretch), to = RowZ(stretch + 1);
        const std::string name = "Map Rail " + std::to_string(stretch + 1);
        *pairs[static_cast<std::size_t>(2 * stretch)] = Rail(name + " North", kMapX + railX, from, to);
        *pairs[static_cast<std::size_t>(2 * stretch + 1)] = Rail(name + " South", kMapX - railX, from, to);
    }
    map.LineSprite9 = AcrossLine("Map Finish Line", RowZ(kHops - 1) - 70.0f, ui::kAccent);
    map.LineSprite18 = AcrossLine("Map Start Line", RowZ(0) + 62.0f, kit::kRoute);
    w.map = map;

    // The map's screen: the hop line on top, travel and the way back below.
    engine::Canvas& hud = ui::MakeCanvas("Map HUD", 5, true);
    engine::CanvasWhen& showHud = hud.gameObject().AddComponent<engine::CanvasWhen>();
    showHud.Target = hud;
    showHud.Condition = [camera = Ref<engine::Camera>(camera)] { return camera->enabled; };
    GameObject& top = ui::Panel(hud.gameObject(), "Map Bar", ui::Top(84), ui::kBar, 0.0f).gameObject();
    ui::Orient(top, ui::Top(84), ui::Top(128));
    ui::Label(top, "Map Title", ui::Top(44, 4, 20), "Star map", ui::kHeadingSize, TextAnchor::MiddleLeft, ui::kAccent)
        .bold = true;
    w.mapHint = ui::Label(top, "Map Hint", ui::Between({0, 0}, {1, 1}, {20, 6}, {20, 48}), "", ui::kSmallSize,
                          TextAnchor::MiddleLeft, ui::kInk);
    // Where planets are built a share a frame (a browser), how far they have got.
    engine::Text& charting = ui::Label(hud.gameObject(), "Map Charting", ui::Centred({640, 48}), "", ui::kSmallSize,
                                       TextAnchor::MiddleCenter, ui::kInk);
    charting.gameObject().AddComponent<PlanetBuildProgress>().Label = charting;
    GameObject& bottom = ui::Panel(hud.gameObject(), "Map Controls Bar", ui::Bottom(82), ui::kBar, 0.0f).gameObject();
    GameObject& row = ui::Node(bottom, "Map Controls", ui::Full(12));
    engine::Button& travel = ui::MakeButton(row, "Travel", ui::Column(0, 3, 12), "Travel");
    travel.AddListener(engine::Action(map, &MiniMapPointanClick::TravelDestination));
    map.TravelButton = travel;
    w.travelButton = travel;
    // The map's finder: it looks up the first planet and greys it when it lies
    // beside the ship in its row; the hop gate says what it found.
    w.findButton = ui::MakeButton(row, "Find Planet", ui::Column(1, 3, 12), "Find planet 1");
    w.findButton->AddListener(engine::Action(map, &MiniMapPointanClick::FindSecondPlanet));
    w.foundMark = kit::Sprite("Found Mark", SpriteRenderer::Shape::Circle, {0.55f, 0.9f, 1.0f, 0.8f},
                              {kMapX, -14.0f, homeZ}, kit::FlatOnGround(), Vector3(2.0f * kHopMarkRadius + 36.0f), 2);
    w.foundMark->SetActive(false);
    engine::Button& toShip = ui::MakeButton(row, "To The Ship", ui::Column(2, 3, 12), "To the ship");
    // On a narrow screen the finder's longer caption takes the widest third.
    ui::Orient(travel.gameObject(), ui::Column(0, 3, 12), ui::Between({0, 0}, {0.28f, 1}, {0, 0}, {6, 0}));
    ui::Orient(w.findButton->gameObject(), ui::Column(1, 3, 12), ui::Between({0.28f, 0}, {0.68f, 1}, {6, 0}, {6, 0}));
    ui::Orient(toShip.gameObject(), ui::Column(2, 3, 12), ui::Between({0.68f, 0}, {1, 1}, {6, 0}, {0, 0}));

    MapPopUp& views = GameObject::Create(kViews).AddComponent<MapPopUp>();
    views.ShipCamera = w.shipCamera;
    views.MapCamera = camera;
    views.Playerstats = w.statusDisplay;
    views.HuntingCamera = w.huntingCamera;
    views.MiniMapTravel = travel;
    toShip.AddListener(engine::Action(views, &MapPopUp::ShipCameraChange));
    w.mapButton->AddListener(engine::Action(views, &MapPopUp::MapCameraChange));
    w.huntingMapButton->AddListener(engine::Action(views, &MapPopUp::HuntingCameraChange));

    // The map opens on the next hop's row, as far as the camera's pan allows:
    // later rows lie beyond the first view.
    auto frameNextRow = [camera = Ref<engine::Camera>(camera), drag = Ref<DragCamera>(drag),
                         chart = Ref<MiniMapPointanClick>(map)] {
        Vector3 at = camera->transform().position();
        at.z = std::clamp(RowZ(chart->Planetpopup) + kMapLeadZ, drag->EndCameraPostion.z, drag->StarCameraPostion.z);
        camera->transform().SetPosition(at);
    };
    w.mapButton->AddListener(frameNextRow);
    w.huntingMapButton->AddListener(frameNextRow);
}

}  // namespace starhop::program
