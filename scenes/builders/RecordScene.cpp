// "Record of Voyages": the best scores, with date, crew, difficulty and how
// each voyage ended, and the way back to the menu.
#include <string>

#include "engine/behaviours/CancelClicks.h"
#include "game/record/SummaryText.h"
#include "game/record/VoyageRecord.h"
#include "scenes/builders/MenuBackdrop.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::TextAnchor;

namespace {

// One voyage a row: its place, its score, how it ended and at what
// difficulty, and its crew and date, beside each other on a wide screen and
// on a second line on a tall one.
void Entry(GameObject& list, int place, const VoyageSummary& voyage) {
    const std::string name = "Record " + std::to_string(place);
    GameObject& row = ui::Node(list, name, ui::Row(place - 1, static_cast<int>(VoyageRecord::kKept), 4));
    ui::Label(row, name + " Place", ui::Between({0, 0}, {0, 1}, {0, 0}, {-48, 0}), std::to_string(place) + ".",
              ui::kBodySize, TextAnchor::MiddleRight, ui::kDim);
    engine::Text& score = ui::Label(row, name + " Score", ui::Full(), Thousands(voyage.score), ui::kBodySize,
                                    TextAnchor::MiddleLeft, ui::kAccent);
    score.bold = true;
    ui::Orient(score.gameObject(), ui::Between({0, 0}, {0, 1}, {64, 0}, {-190, 0}),
               ui::Between({0, 0.5f}, {0, 1}, {64, 0}, {-190, 0}));
    engine::Text& outcome = ui::Label(row, name + " Outcome", ui::Full(), Outcome(voyage) + "  ·  " + voyage.difficulty,
                                      ui::kBodySize, TextAnchor::MiddleLeft, voyage.won ? ui::kAccent : ui::kInk);
    ui::Orient(outcome.gameObject(), ui::Between({0, 0}, {0, 1}, {200, 0}, {-500, 0}),
               ui::Between({0, 0.5f}, {1, 1}, {200, 0}, {8, 0}));
    engine::Text& crew = ui::Label(row, name + " Crew", ui::Full(), voyage.CrewNames() + ", " + voyage.Date(),
                                   ui::kSmallSize, TextAnchor::MiddleLeft, ui::kDim);
    ui::Orient(crew.gameObject(), ui::Between({0, 0}, {1, 1}, {510, 0}, {8, 0}),
               ui::Between({0, 0}, {1, 0.5f}, {64, 0}, {8, 0}));
}

}  // namespace

void BuildRecordScene() {
    MainMenu& menus = BuildMenuBackdrop("icy");
    GameObject& root = ui::MakeCanvas("Record Canvas", 0).gameObject();
    MenuTitle(root, "Record of voyages", 48.0f);
    const VoyageRecord::Voyages voyages = VoyageRecord::Read();
    // Told once, on the screen that found the file refused.
    if (!VoyageRecord::refusal.empty())
        ui::Label(root, "Record Notice", ui::Top(48, 118, 24), VoyageRecord::refusal, ui::kSmallSize,
                  TextAnchor::MiddleCenter, ui::kAccent);
    VoyageRecord::refusal.clear();

    engine::Button& back = ui::MakeButton(root, "Record Back", ui::Centred({340, 72}, {0.5f, 0}, {0, 66}),
                                          "Back to the menu", 28.0f);
    back.AddListener(engine::Action(menus, &MainMenu::GobacktoMenu));
    GameObject::Create("Back Key").AddComponent<engine::CancelClicks>().Target = back;

    if (voyages.best.empty()) {
        ui::Label(root, "Record Empty", ui::Between({0, 0.5f}, {1, 0.5f}, {24, -70}, {24, -70}),
                  "No voyage has ended yet.\nEvery voyage won or lost is scored here.", ui::kHeadingSize,
                  TextAnchor::MiddleCenter, ui::kDim);
        return;
    }
    GameObject& panel = ui::Panel(root, "Record Panel", ui::Full()).gameObject();
    ui::Orient(panel, ui::Between({0.5f, 0}, {0.5f, 1}, {-600, 122}, {-600, 172}),
               ui::Between({0, 0}, {1, 1}, {14, 122}, {14, 172}));
    GameObject& list = ui::Node(panel, "Record List", ui::Full(12));
    for (std::size_t k = 0; k < voyages.best.size(); ++k) Entry(list, static_cast<int>(k) + 1, voyages.best[k]);
}

}  // namespace starhop
