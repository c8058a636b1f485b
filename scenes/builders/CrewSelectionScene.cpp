// The crew selection: six candidates named from the "Names" resource, new
// names for those not picked on request, two picks, the difficulty, and the
// departure.
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Resources.h"
#include "game/crew/CharacterSelection.h"
#include "game/crew/EmptyLabelFallback.h"
#include "game/crew/PickPrompt.h"
#include "game/crew/RedrawNames.h"
#include "game/crew/SaveCharacterNames.h"
#include "game/crew/nameGenerator.h"
#include "game/crew/retrieveNameText.h"
#include "game/voyage/DifficultyChoice.h"
#include "engine/behaviours/CancelClicks.h"
#include "scenes/builders/MenuBackdrop.h"
#include "scenes/builders/SceneBuilders.h"
#include "engine/behaviours/SwitchOffAfterStart.h"
#include "scenes/kit/Ui.h"

namespace starhop {

using engine::GameObject;
using engine::TextAnchor;

// Puts the screen's logic on one "Crew Selection" object and wires its components to the widgets
// as they are created. The order matters: several assignments copy references that earlier lines
// have filled, so a step moved up could copy an empty one.
void BuildCrewSelectionScene() {
    MainMenu& menus = BuildMenuBackdrop("icy");
    GameObject& root = ui::MakeCanvas("Crew Canvas", 0).gameObject();
    MenuTitle(root, "Choose your crew", 46.0f);
    // The PickPrompt component is added only further down, so the opening text is asked of the
    // class, for no picks yet.
    engine::Text& prompt = ui::Label(root, "Crew Help", ui::Top(34, 118, 20), PickPrompt::PromptFor(0, false),
                                     ui::kBodySize, TextAnchor::MiddleCenter, ui::kDim);
    ui::Orient(prompt.gameObject(), ui::Top(34, 118, 20), ui::Top(70, 118, 20));  // two lines on a narrow screen

    GameObject& selection = GameObject::Create("Crew Selection");
    CharacterSelection& crew = selection.AddComponent<CharacterSelection>();
    retrieveNameText& clicks = selection.AddComponent<retrieveNameText>();
    selection.AddComponent<SaveCharacterNames>();
    // Receives the name generators as targets in the loop below, so that each is switched off once
    // it has started.
    engine::SwitchOffAfterStart& quiet = selection.AddComponent<engine::SwitchOffAfterStart>();

    // Six candidates in three rows of two; their names come from the "Names"
    // resource, one generator a candidate.
    const bool haveNames = engine::Resources::LoadText("Names").has_value();
    // The scene still works without the resource: no generators are made, and the captions keep
    // the "Candidate 1" to "Candidate 6" they are created with.
    if (!haveNames)
        engine::Log::Warning("Crew selection: the text resource \"Names\" (assets/Names.txt) is missing; the "
                             "candidates keep numbered names");
    GameObject& grid = ui::Node(root, "Candidates", ui::Centred({640, 216}, {0.5f, 0.5f}, {0, 92}));
    RedrawNames& redraw = selection.AddComponent<RedrawNames>();
    redraw.Quiet = quiet;
    for (int k = 0; k < 6; ++k) {
        const std::string name = "Candidate " + std::to_string(k + 1);
        // Integer division picks the row and the remainder the column: candidate index 3 goes to
        // row 1, column 1. Each candidate has a row node of its own, so two nodes cover the same
        // row.
        GameObject& cell = ui::Node(grid, "Candidate Row " + std::to_string(k), ui::Row(k / 2, 3, 14));
        engine::Button& button = ui::MakeButton(cell, name, ui::Column(k % 2, 2, 20), name, 24.0f);
        // The same button goes into all three lists in the same pass, so an index means the same
        // candidate in each.
        crew.Shipmates.push_back(button);
        clicks.Shipmates.push_back(button);
        redraw.Candidates.push_back(button);
        // A names file with an empty list leaves the caption blank; the
        // candidate keeps its number instead.
        EmptyLabelFallback& fallback = button.gameObject().AddComponent<EmptyLabelFallback>();
        fallback.Label = ui::CaptionOf(button);
        fallback.Fallback = name;
        if (!haveNames) {
            // An empty entry keeps Draws as long as Candidates, so that index k still refers to
            // the same candidate in both.
            redraw.Draws.push_back(nullptr);
            continue;
        }
        // Each generator sits on an object of its own, apart from the button, and is pointed at
        // that button's caption. Draws records the object, and the quiet list the generator.
        GameObject& draw = GameObject::Create(name + " Name Draw");
        nameGenerator& names = draw.AddComponent<nameGenerator>();
        names.theNames = ui::CaptionOf(button);
        quiet.Targets.push_back(names);
        redraw.Draws.push_back(draw);
    }

    GameObject& picks = ui::Panel(root, "Picks", ui::Centred({640, 88}, {0.5f, 0.5f}, {0, -70})).gameObject();
    // Builds one line of the picks panel, with the caption on the left 45 percent and the name on
    // the rest. Only the name's text is returned, since that is the part that changes; it shows
    // "-" until a name is put there.
    auto pick = [&](int k, const std::string& caption) {
        GameObject& line = ui::Node(ui::Node(picks, caption + " Line", ui::Full(8)), caption, ui::Row(k, 2, 6));
        ui::Label(line, caption + " Caption", ui::Between({0, 0}, {0.45f, 1}), caption, ui::kBodySize,
                  TextAnchor::MiddleRight, ui::kDim);
        return engine::Ref<engine::Text>(ui::Label(line, caption + " Name", ui::Between({0.45f, 0}, {1, 1}, {16, 0}),
                                                   "-", ui::kBodySize, TextAnchor::MiddleLeft));
    };
    crew.FirstShipmateName = pick(0, "First shipmate");
    crew.SecondShipmateName = pick(1, "Second shipmate");
    PickPrompt& waiting = selection.AddComponent<PickPrompt>();
    waiting.Selection = crew;
    waiting.Prompt = prompt;
    // Copies the reference, so it must follow the second call of pick above.
    waiting.SecondName = crew.SecondShipmateName;
    waiting.PickedColor = ui::kInk;
    waiting.StaleColor = {0.5f, 0.53f, 0.6f, 1.0f};
    crew.newColor = ui::kAccent;
    crew.newColor2 = ui::kAccent;
    // Dereferences the reference filled by the first call of pick, so it cannot move above that
    // line.
    clicks.retrieveTheName = *crew.FirstShipmateName;

    // The difficulty, kept from the voyage before.
    GameObject& difficulty =
        ui::Panel(root, "Difficulty", ui::Centred({640, 92}, {0.5f, 0.5f}, {0, -168})).gameObject();
    GameObject& levels = ui::Node(difficulty, "Difficulty Levels", ui::Top(52, 6, 8));
    DifficultyChoice& choice = selection.AddComponent<DifficultyChoice>();
    choice.Description = ui::Label(difficulty, "Difficulty Help", ui::Bottom(28, 4, 8), "", ui::kSmallSize,
                                   TextAnchor::MiddleCenter, ui::kDim);
    // Listed in the same order as kLevels below, which is also the order in which Buttons is
    // filled; keep the three in step.
    choice.Descriptions = {"Relaxed: cheaper supplies, lighter costs, fewer asteroids",
                           "Standard: the voyage as it was charted",
                           "Hard: dearer supplies, heavier costs, more asteroids"};
    // Pairs each level with the method that chooses it, so a button's caption and its action come
    // from the same row and cannot drift apart.
    const std::pair<Difficulty::Level, void (DifficultyChoice::*)()> kLevels[] = {
        {Difficulty::Level::Relaxed, &DifficultyChoice::ChooseRelaxed},
        {Difficulty::Level::Standard, &DifficultyChoice::ChooseStandard},
        {Difficulty::Level::Hard, &DifficultyChoice::ChooseHard}};
    for (int k = 0; k < 3; ++k) {
        const std::string name = Difficulty::Name(kLevels[k].first);
        engine::Button& level = ui::MakeButton(levels, name, ui::Column(k, 3, 12), name, 24.0f);
        level.AddListener(engine::Action(choice, kLevels[k].second));
        choice.Buttons.push_back(level);
        // Overwritten on each pass, so the last button's normal colour stays; all three buttons
        // are made by the same call.
        choice.OtherColor = level.normalColor;
    }

    GameObject& buttons = ui::Node(root, "Crew Buttons", ui::Bottom(64, 30, 40));
    ui::Orient(buttons, ui::Centred({900, 64}, {0.5f, 0}, {0, 62}), ui::Bottom(64, 30, 24));
    engine::Button& back = ui::MakeButton(buttons, "Back", ui::Column(0, 3, 20), "Back", 26.0f);
    back.AddListener(engine::Action(menus, &MainMenu::GobacktoMenu));
    engine::Button& newNames = ui::MakeButton(buttons, "New Names", ui::Column(1, 3, 20), "New names", 26.0f);
    newNames.AddListener(engine::Action(redraw, &RedrawNames::Redraw));
    // Without the resource every entry in Draws is empty, so there is nothing to draw again and
    // the button stays locked.
    newNames.interactable = haveNames;
    // On a narrow screen the longest caption takes the widest share.
    ui::Orient(back.gameObject(), ui::Column(0, 3, 20), ui::Between({0, 0}, {0.25f, 1}, {0, 0}, {10, 0}));
    // The narrow layout splits the width into 25, 40 and 35 percent. The three ranges meet at 0.25
    // and 0.65, so changing one means changing its neighbour.
    ui::Orient(newNames.gameObject(), ui::Column(1, 3, 20), ui::Between({0.25f, 0}, {0.65f, 1}, {10, 0}, {10, 0}));
    // The selection component keeps the button it departs by, and its listener calls back into
    // that same component.
    crew.Depart = ui::MakeButton(buttons, "Depart", ui::Column(2, 3, 20), "Depart", 26.0f);
    crew.Depart->AddListener(engine::Action(crew, &CharacterSelection::DepartGo));
    ui::Orient(crew.Depart->gameObject(), ui::Column(2, 3, 20), ui::Between({0.65f, 0}, {1, 1}, {10, 0}, {0, 0}));
    // Clicks the same Back button, so the key leaves the screen through the listener added above.
    GameObject::Create("Back Key").AddComponent<engine::CancelClicks>().Target = back;
}

}  // namespace starhop
