// "Record of Voyages": the best scores, with date, crew, difficulty and how
// each voyage ended, and the way back to the menu.
#include <memory>
#include <string>
#include <utility>

#include "engine/behaviours/CancelClicks.h"
#include "engine/behaviours/SwitchWhen.h"
#include "engine/platform/Screen.h"
#include "game/record/SummaryText.h"
#include "game/record/VoyageRecord.h"
#include "scenes/builders/MenuBackdrop.h"
#include "scenes/builders/SceneBuilders.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::TextAnchor;

namespace {

// The voyages kept, at two lines each, are too many for a wide screen at the
// largest text size: a tall screen shows them all, in two lists one above the
// other, and a wide one either list, with a button to turn from one to the other.
constexpr int kPerPage = static_cast<int>(VoyageRecord::kKept / 2);

// One voyage a row of two lines: its place, its score, how it ended and at
// what difficulty, and below them its crew and date; on a tall screen the
// second line has room for two.
void Entry(GameObject& list, int row, int place, const VoyageSummary& voyage) {
    const std::string name = "Record " + std::to_string(place);
    GameObject& entry = ui::Node(list, name, ui::Row(row, kPerPage, 4));
    const auto firstLine = [](float left, float right, float rightAnchor) {
        return std::pair{ui::Between({0, 0.5f}, {rightAnchor, 1}, {left, 0}, {right, 0}),
                         ui::Between({0, 0.62f}, {rightAnchor, 1}, {left, 0}, {right, 0})};
    };
    const auto orient = [](engine::Text& label, const std::pair<engine::RectTransform, engine::RectTransform>& at) {
        ui::Orient(label.gameObject(), at.first, at.second);
    };
    orient(ui::Label(entry, name + " Place", ui::Full(), std::to_string(place) + ".", ui::kBodySize,
                     TextAnchor::MiddleRight, ui::kDim),
           firstLine(0, -48, 0));
    engine::Text& score = ui::Label(entry, name + " Score", ui::Full(), Thousands(voyage.score), ui::kBodySize,
                                    TextAnchor::MiddleLeft, ui::kAccent);
    score.bold = true;
    orient(score, firstLine(64, -190, 0));
    orient(ui::Label(entry, name + " Outcome", ui::Full(), Outcome(voyage) + "  ·  " + voyage.difficulty,
                     ui::kBodySize, TextAnchor::MiddleLeft, voyage.won ? ui::kAccent : ui::kInk),
           firstLine(200, 8, 1));
    engine::Text& crew = ui::Label(entry, name + " Crew", ui::Full(), voyage.CrewNames() + ", " + voyage.Date(),
                                   ui::kSmallSize, TextAnchor::MiddleLeft, ui::kDim);
    ui::Orient(crew.gameObject(), ui::Between({0, 0}, {1, 0.5f}, {64, 0}, {8, 0}),
               ui::Between({0, 0}, {1, 0.62f}, {64, 0}, {8, 0}));
}

bool Wide() { return engine::Screen::width >= engine::Screen::height; }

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

    engine::Button& back = ui::MakeButton(root, "Record Back", ui::Centred({440, 72}, {0.5f, 0}, {0, 66}),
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
    // Each list on a canvas of its own over the panel, shown by the page.
    auto page = std::make_shared<int>(0);
    const int pages = static_cast<int>((voyages.best.size() + kPerPage - 1) / kPerPage);
    for (int p = 0; p < pages; ++p) {
        engine::Canvas& canvas = ui::MakeCanvas("Record Page " + std::to_string(p + 1), 1, !Wide() || p == 0);
        engine::CanvasWhen& shown = canvas.gameObject().AddComponent<engine::CanvasWhen>();
        shown.Target = canvas;
        shown.Condition = [page, p] { return !Wide() || *page == p; };
        GameObject& list = ui::Node(canvas.gameObject(), "Record List " + std::to_string(p + 1), ui::Full());
        // The panel's middle lies 25 pixels below the screen's.
        ui::Orient(list, ui::Between({0.5f, 0}, {0.5f, 1}, {-588, 134}, {-588, 184}),
                   p == 0 ? ui::Between({0, 0.5f}, {1, 1}, {26, -21}, {26, 184})
                          : ui::Between({0, 0}, {1, 0.5f}, {26, 134}, {26, 29}));
        for (int row = 0; row < kPerPage; ++row) {
            const std::size_t k = static_cast<std::size_t>(p * kPerPage + row);
            if (k < voyages.best.size()) Entry(list, row, static_cast<int>(k) + 1, voyages.best[k]);
        }
    }
    if (pages < 2) return;
    engine::Canvas& turning = ui::MakeCanvas("Record Turn", 1, Wide());
    engine::CanvasWhen& wide = turning.gameObject().AddComponent<engine::CanvasWhen>();
    wide.Target = turning;
    wide.Condition = Wide;
    engine::Button& turn = ui::MakeButton(turning.gameObject(), "Record Turn Page",
                                          ui::Centred({300, 72}, {1, 0}, {-176, 66}), "Places 6 to 10", 28.0f);
    turn.AddListener([page, caption = engine::Ref<engine::Text>(ui::CaptionOf(turn))] {
        *page = 1 - *page;
        caption->text = *page == 0 ? "Places 6 to 10" : "Places 1 to 5";
    });
}

}  // namespace starhop
