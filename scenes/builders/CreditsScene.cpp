// "Credits": who made the game, and the way back to the menu.
#include <string>
#include <vector>

#include "engine/behaviours/CancelClicks.h"
#include "scenes/content/Content.h"
#include "scenes/content/Version.h"
#include "scenes/builders/MenuBackdrop.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::TextAnchor;

// The first credits line becomes the title and the others fill the panel, one row each.
void BuildCreditsScene() {
    MainMenu& menus = BuildMenuBackdrop("rocky");
    GameObject& root = ui::MakeCanvas("Credits Canvas", 0).gameObject();
    std::vector<std::string> lines = content::Credits();
    // Appended before the title is read, so the list has at least one entry and front() is valid.
    lines.push_back(std::string("Version ") + kVersion);
    MenuTitle(root, lines.front(), 56.0f);
    // Room for every line at the largest text size, most of all on a phone.
    GameObject& panel = ui::Panel(root, "Credits Panel", ui::Centred({1040, 440}, {0.5f, 0.5f}, {0, 10})).gameObject();
    ui::Orient(panel, ui::Centred({1040, 440}, {0.5f, 0.5f}, {0, 10}), ui::Between({0, 0.5f}, {1, 0.5f}, {16, -350}, {16, -360}));
    GameObject& list = ui::Node(panel, "Credits Lines", ui::Full(20));
    // Leaves out the title: six lines give five rows, and row k shows lines[k + 1]. The rows
    // divide the panel by this count, so a longer list makes each row lower.
    const int count = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k < count; ++k)
        ui::Label(list, "Credits Line " + std::to_string(k + 1), ui::Row(k, count, 4), lines[static_cast<std::size_t>(k + 1)],
                  k == 0 ? 26.0f : ui::kBodySize, TextAnchor::MiddleCenter, k == 0 ? ui::kInk : ui::kDim);
    engine::Button& back = ui::MakeButton(root, "Back", ui::Centred({440, 64}, {0.5f, 0}, {0, 70}), "Back to the menu",
                                          26.0f);
    back.AddListener(engine::Action(menus, &MainMenu::GobacktoMenu));
    // The key clicks the Back button itself, so both ways out run the same listener.
    GameObject::Create("Back Key").AddComponent<engine::CancelClicks>().Target = back;
}

}  // namespace starhop
