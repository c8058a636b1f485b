#pragma once
// Building blocks for the scenes' worlds: meshes, sprites and cameras on new
// objects, the view rotations the game uses, and planets grown from the
// settings files in assets/planets.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/world/GameObject.h"
#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/audio/PendingClip.h"
#include "game/planets/ColourSettings.h"
#include "game/planets/ShapeSettings.h"

namespace starhop::kit {

// A mesh with a material of its own ("Standard" is lit, "Unlit" is flat).
engine::GameObject& MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const std::string& shader,
                               engine::Color color, engine::Vector3 position, engine::Vector3 scale,
                               engine::GameObject* parent = nullptr);
engine::GameObject& Sprite(const std::string& name, engine::SpriteRenderer::Shape shape, engine::Color color,
                           engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale,
                           int sortingOrder, engine::GameObject* parent = nullptr);
engine::Camera& MakeCamera(const std::string& name, engine::Vector3 position, engine::Quaternion rotation,
                           bool enabled);

// Looking straight down with +z up the screen and +x to its right.
engine::Quaternion LookingDown();
// Looking straight down with +x up the screen and -z to its right: the star
// map, whose voyage runs from left to right.
engine::Quaternion LookingDownAlongMinusZ();
// Looking straight down with -z up the screen and -x to its right: the star
// map held upright, its voyage running up the screen.
engine::Quaternion LookingDownVoyageUp();
// A sprite lying flat in the ground plane, facing up.
engine::Quaternion FlatOnGround();

struct PlanetLook {
    std::string name;  // the settings file's name without ".json"
    std::shared_ptr<ShapeSettings> shape;
    std::shared_ptr<ColourSettings> colour;
};
// Every readable settings file of assets/planets, in name order, read once
// for each asset folder. A file that cannot be read is skipped with its
// message in the log; with none at all there is one plain grey look.
const std::vector<PlanetLook>& PlanetLooks();
// The look of that name, or the first look.
const PlanetLook& LookNamed(const std::string& name);

// A planet grown by the planet generator: `radius` world units before its
// relief, spun by nothing (callers add what they need).
engine::GameObject& GrowPlanet(const std::string& name, const PlanetLook& look, int resolution,
                               engine::Vector3 position, float radius);

// The voyage's music, composed once a run while the first frames go on, and
// a music player on a new object that starts it once it is ready.
std::shared_ptr<engine::PendingClip> Music();
// Also the sound effects and the player's text size, which every scene needs.
void AddMusic(const std::string& name);
// The line that tells the player what a refused action meant, below the top bars.
void AddPlayerNotice();

}  // namespace starhop::kit
