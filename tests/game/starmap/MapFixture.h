/*
 * Builds the scene that the star map tests share and lets them tap it by planet row and column.
 * BuildMap creates the objects, wires them into a MiniMapPointanClick and returns a MapScene that
 * points at them. The objects live in the engine's world, so a harness must exist before BuildMap
 * is called and for as long as the scene is used. Building, finding and tapping planets go through
 * the same name and position functions, which keeps them in agreement.
 */
#pragma once
// A star map for the map behaviours: an orthographic camera looking straight
// down on rows of planets (tagged "Planet", sphere colliders, a renderer),
// the marker, the cover, the arrow, the line sprites, the travel button and
// the copy slots far off to the side, out of the camera's sight.
#include <memory>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop::testing {

constexpr int kRows = 5;
constexpr int kColumns = 3;
constexpr float kRowStep = 100.0f;     // rows at z = 0, -100, ..., -400
constexpr float kColumnStep = 100.0f;  // columns at x = -100, 0, 100

// Doubles as the key by which MapScene::Planet finds the object, so names must stay unique within
// the world.
inline std::string PlanetName(int row, int column) {
    return "Planet " + std::to_string(row) + " " + std::to_string(column);
}

// Rows run towards −z and the middle column sits on x = 0: row 2, column 0 is at (-100, 0, -200).
inline engine::Vector3 PlanetPosition(int row, int column) {
    return {(column - 1) * kColumnStep, 0.0f, -row * kRowStep};
}

inline engine::Vector3 SlotPosition(int slot) { return {5000.0f + 100.0f * slot, 0.0f, -50.0f * slot}; }

// The camera and the map are plain pointers to components the world owns, while the two materials
// are shared with the planets that use them.
struct MapScene {
    engine::Camera* camera = nullptr;
    MiniMapPointanClick* map = nullptr;
    std::shared_ptr<engine::Material> grey = engine::Material::Create("Standard", engine::Color::grey());
    std::shared_ptr<engine::Material> blue = engine::Material::Create("Standard", {0.2f, 0.4f, 1.0f, 1.0f});

    // The result of Find is dereferenced at once, so row and column must lie inside the grid.
    static engine::GameObject& Planet(int row, int column) { return *engine::GameObject::Find(PlanetName(row, column)); }

    // Compares the material object, not its colour: another material of the same grey would not
    // count.
    static bool IsGrey(const engine::GameObject& planet, const std::shared_ptr<engine::Material>& grey) {
        return planet.RequireComponent<engine::MeshRenderer>().sharedMaterial == grey;
    }

    engine::Vector2 ScreenOf(const engine::Vector3& world) const { return engine::Vector2(camera->WorldToScreenPoint(world)); }

    // A press and release on a world point, seen through the map camera.
    void TapAt(engine::Harness& harness, const engine::Vector3& world) const { harness.Tap(ScreenOf(world)); }
    // Taps the place where the planet was built; a planet moved since then would be missed.
    void TapPlanet(engine::Harness& harness, int row, int column) const {
        TapAt(harness, PlanetPosition(row, column));
    }
};

inline engine::Camera& MapCameraObject() {
    engine::GameObject& object = engine::GameObject::Create("MapCamera");
    // z = -200 is the middle of the rows from 0 to -400. The size of 300 is half the view's
    // height, so the view reaches from z = 100 to z = -500 and takes in every row.
    object.transform().SetPosition({0.0f, 500.0f, -200.0f});
    object.transform().SetRotation(engine::EulerDegrees(90.0f, 0.0f, 0.0f));  // looking down, +z up the screen
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 300.0f;
    return camera;
}

inline engine::GameObject& PlanetObject(const std::string& name, const engine::Vector3& position,
                                        const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& planet = engine::GameObject::Create(name);
    planet.tag = "Planet";
    planet.transform().SetPosition(position);
    planet.AddComponent<engine::SphereCollider>().radius = 20.0f;
    planet.AddComponent<engine::MeshRenderer>().sharedMaterial = material;
    return planet;
}

// The first sprite carries no number, so the names run LineSprite, LineSprite2 and on to
// LineSprite18, like the map's fields.
inline engine::GameObject& LineSpriteObject(int n) {
    return engine::GameObject::Create(n == 1 ? "LineSprite" : "LineSprite" + std::to_string(n));
}

// The whole map with `slots` copy slots and the range 50 (shortest hop) to
// 250 (farthest reach).
inline MapScene BuildMap(int slots = 10) {
    MapScene scene;
    scene.camera = &MapCameraObject();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            PlanetObject(PlanetName(row, column), PlanetPosition(row, column), scene.blue);

    MiniMapPointanClick& map = engine::GameObject::Create("Map").AddComponent<MiniMapPointanClick>();
    scene.map = &map;
    map.MiniCamera = scene.camera;
    map.BlackCover = &engine::GameObject::Create("BlackCover");
    map.Ship = &engine::GameObject::Create("ShipMarker");
    map.ArrowSprite = &engine::GameObject::Create("Arrow");
    // The map has a separate field for each sprite; pointers to the fields let one loop fill them.
    // The order counts, since sprite n goes to entry n - 1.
    engine::Ref<engine::GameObject>* sprites[] = {
        &map.LineSprite,   &map.LineSprite2,  &map.LineSprite3,  &map.LineSprite4,  &map.LineSprite5,
        &map.LineSprite6,  &map.LineSprite7,  &map.LineSprite8,  &map.LineSprite9,  &map.LineSprite10,
        &map.LineSprite11, &map.LineSprite12, &map.LineSprite13, &map.LineSprite14, &map.LineSprite15,
        &map.LineSprite16, &map.LineSprite17, &map.LineSprite18};
    for (int n = 1; n <= 18; ++n) *sprites[n - 1] = &LineSpriteObject(n);
    engine::GameObject& travel = engine::GameObject::Create("Travel");
    map.TravelButton = travel.AddComponent<engine::Button>();
    // Wires the button to this map, so that a press on Travel runs TravelDestination.
    map.TravelButton->AddListener(engine::Action(map, &MiniMapPointanClick::TravelDestination));
    for (int slot = 0; slot < slots; ++slot) {
        engine::GameObject& point = engine::GameObject::Create("Slot " + std::to_string(slot));
        point.transform().SetPosition(SlotPosition(slot));
        // Each slot has its own turn as well as its own place, 30 degrees for slot 3, so a copy's
        // rotation also tells which slot it took.
        point.transform().SetRotation(engine::EulerDegrees(0.0f, 10.0f * slot, 0.0f));
        map.Spawnpoints.push_back(&point);
    }
    // The limits are held in z, and the far one is negative because the rows ahead lie towards −z.
    // Straight ahead, rows one and two steps away (100 and 200) fall within 50 to 250, and the
    // third, at 300, is out of reach.
    map.RangeofShip = {0.0f, 0.0f, 50.0f};
    map.FowardRangeShip = {0.0f, 0.0f, -250.0f};
    map.GreyPlanet = scene.grey;
    return scene;
}

}  // namespace starhop::testing
