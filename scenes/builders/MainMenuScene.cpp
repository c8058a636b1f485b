// "Main Menu": the title, and the way into a voyage, to the record of
// voyages, to the credits or out.
#include <optional>

#include "engine/loop/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/save/VoyageFile.h"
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
    // A saved voyage (read and checked here; a bad file is refused and kept
    // aside, and the menu says why) puts Continue above Play.
    const std::optional<engine::SavedValue> saved = VoyageFile::Read();
    const float shift = saved ? -40.0f : 0.0f;
    auto at = [&](float y) { return ui::Centred(size, {0.5f, 0.5f}, {0, y + shift}); };
    engine::Button& play = ui::MakeButton(root, "Play", at(30), "Play", 28.0f);
    if (saved) {
        const VoyageHeadline headline = VoyageFile::HeadlineOf(*saved);
        ui::MakeButton(root, "Continue", at(126), "Continue", 28.0f).AddListener([save = *saved] {
            VoyageFile::BeginResume(save);
            engine::SceneManager::LoadScene(kProgramScene);
        });
        const std::string crew = headline.crew.at(0) + " and " + headline.crew.at(1);
        ui::Label(root, "Continue Detail", ui::Centred({900, 24}, {0.5f, 0.5f}, {0, 78 + shift}),
                  crew + ", hop " + std::to_string(headline.hop) + " of " + std::to_string(headline.hops) + ", " +
                      headline.difficulty,
                  20.0f,
                  TextAnchor::MiddleCenter, ui::kDim);
        // Play replaces the saved voyage only when the player says so.
        engine::Canvas& ask = ui::MakeCanvas("Replace Voyage", 40, false);
        ui::Panel(ask.gameObject(), "Replace Shade", ui::Full(), ui::kShade, 0.0f);
        GameObject& panel = ui::Panel(ask.gameObject(), "Replace Panel", ui::Centred({560, 300})).gameObject();
        ui::Label(panel, "Replace Question", ui::Top(120, 24, 28),
                  "Start a new voyage? The saved voyage of " + crew + " will be lost.", 24.0f);
        engine::Button& replace = ui::MakeButton(panel, "New Voyage", ui::Top(ui::kButtonHeight, 150, 60), "New voyage");
        replace.AddListener([] { VoyageFile::Remove(); });
        replace.AddListener(engine::Action(menus, &MainMenu::PlayGame));
        engine::Button& keep = ui::MakeButton(panel, "Keep Voyage", ui::Top(ui::kButtonHeight, 222, 60), "Keep it");
        keep.AddListener(ui::ShowCanvas(ask, false));
        play.AddListener(ui::ShowCanvas(ask, true));
    } else {
        play.AddListener(engine::Action(menus, &MainMenu::PlayGame));
    }
    // Told once, on the menu that follows the refusal.
    if (!VoyageFile::refusal.empty())
        ui::Label(root, "Save Notice", ui::Centred({900, 72}, {0.5f, 0.5f}, {0, 112 + shift}), VoyageFile::refusal,
                  20.0f, TextAnchor::MiddleCenter, ui::kAccent);
    VoyageFile::refusal.clear();
    // The record and the credits share a row.
    GameObject& pair = ui::Node(root, "Record And Credits", at(-54));
    ui::MakeButton(pair, "Record", ui::Column(0, 2, 12), "Record", 28.0f).AddListener([] {
        engine::SceneManager::LoadScene(kRecordScene);
    });
    ui::MakeButton(pair, "Credits", ui::Column(1, 2, 12), "Credits", 28.0f)
        .AddListener(engine::Action(menus, &MainMenu::Credits));
    engine::Canvas& settings = kit::BuildSettingsScreen();
    ui::MakeButton(root, "Settings", at(-138), "Settings", 28.0f)
        .AddListener(ui::ShowCanvas(settings, true));
    // Where the host owns the program's life (a browser tab), Quit would mean nothing.
    if (engine::Application::canQuit)
        ui::MakeButton(root, "Quit", at(-222), "Quit", 28.0f)
            .AddListener(engine::Action(menus, &MainMenu::Quit));
}

}  // namespace starhop
