// "Voyage Summary": what the voyage that just ended came to, its score, and
// one way on, back to the menu. The voyage is the one the record was last
// given in this run, or else the last one the record keeps.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

constexpr float kLineSize = 23.0f;

// Lines down one column: the caption on the left, the value on the right,
// sharing the row as their lengths do, so that a long name and a long count
// both keep to one line at the largest text size.
void LinesDown(GameObject& column, const std::vector<SummaryLine>& lines, std::size_t first, std::size_t count) {
    for (std::size_t k = 0; k < count && first + k < lines.size(); ++k) {
        const SummaryLine& line = lines[first + k];
        GameObject& row = ui::Node(column, "Summary " + line.key + " Line",
                                   ui::Row(static_cast<int>(k), static_cast<int>(count), 2));
        // A name's capitals make it wider, letter for letter, than a count.
        const float caption = static_cast<float>(line.caption.size()) + 2.0f;
        const float share = std::clamp(caption / (caption + static_cast<float>(line.value.size())), 0.3f, 0.7f);
        ui::Label(row, "Summary " + line.key + " Caption", ui::Between({0, 0}, {share, 1}, {8, 0}, {2, 0}),
                  line.caption, kLineSize, TextAnchor::MiddleLeft, ui::kDim);
        ui::Label(row, "Summary " + line.key, ui::Between({share, 0}, {1, 1}, {2, 0}, {8, 0}), line.value, kLineSize,
                  TextAnchor::MiddleRight);
    }
}

}  // namespace

void BuildSummaryScene() {
    MainMenu& menus = BuildMenuBackdrop("ridged");
    GameObject& root = ui::MakeCanvas("Summary Canvas", 0).gameObject();
    const std::optional<VoyageSummary> voyage =
        VoyageRecord::lastAdded ? VoyageRecord::lastAdded : VoyageRecord::Read().last;

    engine::Button& back = ui::MakeButton(root, "Summary Main Menu", ui::Centred({340, 72}, {0.5f, 0}, {0, 66}),
                                          "Main menu", 28.0f);
    back.AddListener(engine::Action(menus, &MainMenu::GobacktoMenu));
    GameObject::Create("Back Key").AddComponent<engine::CancelClicks>().Target = back;
    if (!voyage) {
        MenuTitle(root, "Voyage summary", 48.0f);
        ui::Label(root, "Summary Empty", ui::Between({0, 0.5f}, {1, 0.5f}, {24, -40}, {24, -40}),
                  "No voyage has ended yet.", ui::kHeadingSize, TextAnchor::MiddleCenter, ui::kDim);
        return;
    }

    MenuTitle(root, voyage->won ? "Voyage complete" : "Voyage lost", 48.0f).color =
        voyage->won ? ui::kAccent : ui::kDanger;
    ui::Label(root, "Summary Crew", ui::Top(34, 120, 20), voyage->CrewNames(), ui::kBodySize,
              TextAnchor::MiddleCenter, ui::kDim);
    engine::Text& score = ui::Label(root, "Summary Score", ui::Top(80, 154, 20),
                                    "Score " + Thousands(voyage->score), 52.0f, TextAnchor::MiddleCenter, ui::kAccent);
    score.bold = true;

    // Two columns side by side on a wide screen, one above the other on a tall one.
    GameObject& panel = ui::Panel(root, "Summary Panel", ui::Full()).gameObject();
    ui::Orient(panel, ui::Between({0.5f, 0}, {0.5f, 1}, {-630, 122}, {-630, 236}),
               ui::Between({0, 0}, {1, 1}, {14, 122}, {14, 236}));
    const std::vector<SummaryLine> lines = SummaryLines(*voyage);
    const std::size_t half = (lines.size() + 1) / 2;
    GameObject& left = ui::Node(panel, "Summary Left", ui::Full());
    ui::Orient(left, ui::Between({0, 0}, {0.5f, 1}, {4, 10}, {4, 10}), ui::Between({0, 0.5f}, {1, 1}, {4, 4}, {4, 14}));
    GameObject& right = ui::Node(panel, "Summary Right", ui::Full());
    ui::Orient(right, ui::Between({0.5f, 0}, {1, 1}, {4, 10}, {4, 10}), ui::Between({0, 0}, {1, 0.5f}, {4, 14}, {4, 4}));
    LinesDown(left, lines, 0, half);
    LinesDown(right, lines, half, half);
}

}  // namespace starhop
