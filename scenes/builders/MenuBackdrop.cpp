#include "scenes/builders/MenuBackdrop.h"

#include "engine/graphics/Starfield.h"
#include "game/starmap/RotatePlanet.h"
#include "game/voyage/FastForward.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;

MainMenu& BuildMenuBackdrop(const std::string& planetLook) {
    engine::Camera& camera = kit::MakeCamera("Menu Camera", {0, 0, -60}, engine::kIdentityRotation, true);
    camera.backgroundColor = {0.01f, 0.01f, 0.05f, 1.0f};
    engine::Starfield& stars = camera.gameObject().AddComponent<engine::Starfield>();
    stars.speed = 5.0f;
    GameObject& planet = kit::GrowPlanet("Menu Planet", kit::LookNamed(planetLook), 64, {0, -112, 60}, 72.0f);
    RotatePlanet& spin = planet.AddComponent<RotatePlanet>();
    spin.minRotaionSpeed = 3;
    spin.MaxRoationSpeed = 6;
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
