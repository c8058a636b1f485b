#include "scenes/builders/MenuBackdrop.h"

#include <cmath>
#include <utility>

#include "engine/behaviours/Spin.h"
#include "engine/graphics/Starfield.h"
#include "game/starmap/RotatePlanet.h"
#include "game/voyage/FastForward.h"
#include "scenes/kit/AsteroidMeshes.h"
#include "scenes/kit/Fades.h"
#include "scenes/kit/LookDice.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/WorldColours.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::Vector3;

MainMenu& BuildMenuBackdrop(const std::string& planetLook) {
    engine::Camera& camera = kit::MakeCamera("Menu Camera", {0, 0, -60}, engine::kIdentityRotation, true);
    camera.backgroundColor = kit::kSpace;
    engine::Starfield& stars = camera.gameObject().AddComponent<engine::Starfield>();
    stars.speed = 5.0f;
    // A world rising at the foot of the screen, grown by the planet
    // generator, in a thin haze of its own colour, with a moon and a belt of
    // rocks wheeling round it.
    const Vector3 centre{0, -112, 60};
    const float radius = 72.0f;
    const kit::PlanetLook& look = kit::LookNamed(planetLook);
    GameObject& planet = kit::GrowPlanet("Menu Planet", look, 64, centre, radius);
    RotatePlanet& spin = planet.AddComponent<RotatePlanet>();
    spin.minRotaionSpeed = 3;
    spin.MaxRoationSpeed = 6;
    const engine::Color tint = look.colour->planetColour;
    // The haze is two discs through the planet's middle, facing the camera:
    // the planet hides their centres and their rims ring it, the outer one
    // fainter, so that the haze thins away from the ground.
    for (const auto& [reach, opacity] : {std::pair{1.08f, 0.3f}, std::pair{1.2f, 0.14f}})
        kit::Sprite("Menu Planet Haze", engine::SpriteRenderer::Shape::Circle,
                    {0.45f + 0.3f * tint.r, 0.7f + 0.2f * tint.g, 1.0f, opacity}, centre, engine::kIdentityRotation,
                    Vector3(2.0f * radius * reach), 0);

    kit::LookDice dice(0x3e7a11d0);
    GameObject& orbit = GameObject::Create("Menu Moon Orbit");
    orbit.transform().localPosition = centre;
    orbit.transform().localRotation = engine::EulerDegrees(-14.0f, 0, 8.0f);
    orbit.AddComponent<engine::Spin>().DegreesPerSecond = {0, 7.0f, 0};
    GameObject& moon = kit::MeshObject("Menu Moon", meshes::Asteroid(dice.Below(meshes::kAsteroidShapes)), "Standard",
                                       {0.62f, 0.6f, 0.58f, 1.0f}, {120, 130, 60}, Vector3(12.0f), &orbit);
    moon.AddComponent<engine::Spin>().DegreesPerSecond = {5, 11, 0};

    GameObject& belt = GameObject::Create("Menu Belt");
    belt.transform().localPosition = centre;
    belt.transform().localRotation = engine::EulerDegrees(-8.0f, 0, -12.0f);
    belt.AddComponent<engine::Spin>().DegreesPerSecond = {0, -3.0f, 0};
    for (int k = 0; k < 28; ++k) {
        const float angle = 6.2831853f * (static_cast<float>(k) + dice.Between(-0.3f, 0.3f)) / 28.0f;
        const float reach = dice.Between(104.0f, 122.0f);
        const float grey = dice.Between(0.4f, 0.6f);
        const float lift = dice.Between(-3.0f, 3.0f);
        const float size = dice.Between(2.0f, 4.5f);
        GameObject& rock = kit::MeshObject("Menu Belt Rock", meshes::Asteroid(k), "Standard",
                                           {grey, grey * 0.95f, grey * 0.9f, 1},
                                           {reach * std::cos(angle), lift, reach * std::sin(angle)}, Vector3(size), &belt);
        rock.AddComponent<engine::Spin>().DegreesPerSecond = dice.Within({-40, -40, 0}, {40, 40, 0});
    }
    // The scene comes in out of the dark.
    kit::AddViewFade({camera});

    GameObject::Create("Time").AddComponent<FastForward>();
    kit::AddMusic("Music");
    return GameObject::Create("Menus").AddComponent<MainMenu>();
}

engine::Text& MenuTitle(GameObject& canvas, const std::string& text, float size) {
    engine::Text& title = ui::Label(canvas, "Title", ui::Top(size * 1.6f, 40, 20), text, size,
                                    engine::TextAnchor::MiddleCenter, ui::kAccent);
    title.bold = true;
    return title;
}

}  // namespace starhop
