// "Main Menu": the title, and the way into a voyage, to the credits or out.
#include "engine/platform/Application.h"
#include "scenes/builders/MenuBackdrop.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/kit/SettingsScreen.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::TextAnchor;

void BuildMainMenuScene() {
    MainMenu& menus = BuildMenuBackdrop("ridged");
    GameObject& root = ui::MakeCanvas("Menu Canvas", 0).gameObject();
    MenuTitle(root, "STARHOP", 84.0f);
    ui::Label(root, "Subtitle", ui::Top(40, 180, 20), "Ten planets. One ship. Two shipmates.", 26.0f,
              TextAnchor::MiddleCenter, ui::kDim);
    const engine::Vector2 size{340, 64};
    ui::MakeButton(root, "Play", ui::Centred(size, {0.5f, 0.5f}, {0, 30}), "Play", 28.0f)
        .AddListener(engine::Action(menus, &MainMenu::PlayGame));
    ui::MakeButton(root, "Credits", ui::Centred(size, {0.5f, 0.5f}, {0, -54}), "Credits", 28.0f)
        .AddListener(engine::Action(menus, &MainMenu::Credits));
    engine::Canvas& settings = kit::BuildSettingsScreen();
    ui::MakeButton(root, "Settings", ui::Centred(size, {0.5f, 0.5f}, {0, -138}), "Settings", 28.0f)
        .AddListener(ui::ShowCanvas(settings, true));
    // Where the host owns the program's life (a browser tab), Quit would mean nothing.
    if (engine::Application::canQuit)
        ui::MakeButton(root, "Quit", ui::Centred(size, {0.5f, 0.5f}, {0, -222}), "Quit", 28.0f)
            .AddListener(engine::Action(menus, &MainMenu::Quit));
}

}  // namespace starhop
