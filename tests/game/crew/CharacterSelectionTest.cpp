/*
 * Plays the crew selection scene through its buttons, from the first pick to the departure into
 * the next scene. SetUp registers two scenes and loads "Crew", where BuildSelection wires four
 * candidate buttons, two name labels and the Depart button to a CharacterSelection. Click presses
 * a button by name, runs a frame and returns the log lines this caused; the tests then compare
 * those lines, Firstperson, the labels and which buttons are still interactable. Departing stores
 * the names in Prefs, and the shipmates of the "Program" scene show them. A separate test covers
 * retrieveNameText on its own canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/loop/SceneManager.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crew/CharacterSelection.h"
#include "game/crew/retrieveNameText.h"
#include "tests/game/crew/CrewFixtures.h"

using namespace engine;
using namespace starhop;
using namespace starhop::testing;

namespace {

// The position in this list is the number in the button's name and the index that TaskOnClick
// takes.
const std::vector<std::string> kCandidates = {"Amara Okafor", "Kenji Tanaka", "Ingrid Lindqvist", "Mateo Fernandez"};

GameObject& UiObject(const std::string& name, Transform& parent, Vector2 anchor) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent);
    object.AddComponent<RectTransform>(RectTransform::Fixed(anchor, {200, 80}));
    return object;
}

Button& LabelledButton(const std::string& name, Transform& parent, Vector2 anchor, const std::string& text) {
    GameObject& object = UiObject(name, parent, anchor);
    Button& button = object.AddComponent<Button>();
    GameObject& label = GameObject::Create(name + " Label");
    // The text sits on a child object, not on the button's own, so the name of a candidate has to
    // be looked up below the button.
    label.transform().SetParent(&object.transform());
    label.AddComponent<RectTransform>();
    label.AddComponent<Text>().text = text;
    return button;
}

// Candidates "Candidate0".."Candidate3", the labels "First" and "Second"
// (showing "-" until a pick) and the "Depart" button.
void BuildSelection() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    CharacterSelection& selection = GameObject::Create("Selection").AddComponent<CharacterSelection>();
    // The anchors run from 0.15 in steps of 0.2, giving 0.15, 0.35, 0.55 and 0.75 across the
    // canvas.
    for (std::size_t k = 0; k < kCandidates.size(); ++k)
        selection.Shipmates.push_back(LabelledButton("Candidate" + std::to_string(k), canvas.transform(),
                                                     {0.15f + 0.2f * static_cast<float>(k), 0.7f}, kCandidates[k]));
    Button& depart = LabelledButton("Depart", canvas.transform(), {0.5f, 0.1f}, "Depart");
    // The button is tied in twice: its click calls DepartGo, and the selection gets a reference to
    // the same button.
    depart.AddListener(Action(selection, &CharacterSelection::DepartGo));
    selection.Depart = depart;
    for (const char* name : {"First", "Second"}) {
        // The first letter, F or S, decides both where the label stands and which reference of the
        // selection it fills.
        Text& label = UiObject(name, canvas.transform(), {name[0] == 'F' ? 0.3f : 0.7f, 0.4f}).AddComponent<Text>();
        label.text = "-";
        (name[0] == 'F' ? selection.FirstShipmateName : selection.SecondShipmateName) = label;
    }
}

// The main scene as far as the crew goes: both shipmates.
void BuildProgram() {
    BuildMate<ShipmatesStats1>("Shipmate1");
    BuildMate<ShipmatesStats2>("Shipmate2");
}

class CharacterSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        StockTheShip();
        SceneManager::ClearRegistry();
        SceneManager::Register("Crew", BuildSelection);
        SceneManager::Register("Program", BuildProgram);
        harness.LoadScene("Crew");
        // The scene is built at the end of the first frame; the second lets its behaviours run
        // before a test looks at them.
        harness.Step(2);
    }
    void TearDown() override { SceneManager::ClearRegistry(); }

    CharacterSelection& selection() { return *GameObject::Find("Selection")->GetComponent<CharacterSelection>(); }
    // These helpers use the result of Find and GetComponent directly, so the named object must
    // exist in the scene now loaded.
    static bool Clickable(int candidate) {
        return GameObject::Find("Candidate" + std::to_string(candidate))->GetComponent<Button>()->interactable;
    }
    static std::string Shown(const char* label) { return GameObject::Find(label)->GetComponent<Text>()->text; }
    static bool CanDepart() { return GameObject::Find("Depart")->GetComponent<Button>()->interactable; }

    // Clicks through the UI and returns what the click logged.
    std::vector<std::string> Click(const std::string& button) {
        // Remembers the length of the log before the click, so that lines from earlier steps stay
        // out of the result.
        const std::size_t mark = Log::Lines().size();
        EXPECT_EQ(harness.ClickButton(button), std::nullopt) << button;
        harness.Step();
        return LinesSince(mark);
    }

    Harness harness;
};

TEST_F(CharacterSelectionTest, ClickSequenceThroughThePickStates) {
    EXPECT_FALSE(CanDepart());
    EXPECT_EQ(Shown("First"), "-");  // no pick yet: the labels keep the scene's text

    EXPECT_EQ(Click("Candidate2"), (std::vector<std::string>{"You have clicked the button #2", "Ingrid Lindqvist",
                                                             "First ShipmateIngrid Lindqvist"}));
    // Firstperson is 1 after the first pick of a pair and 2 after the second.
    EXPECT_EQ(selection().Firstperson, 1);
    EXPECT_EQ(Shown("First"), "Ingrid Lindqvist");
    EXPECT_EQ(Shown("Second"), "-");
    EXPECT_FALSE(Clickable(2));
    EXPECT_FALSE(CanDepart());
    EXPECT_NE(harness.ClickButton("Candidate2"), std::nullopt);  // the first pick cannot be picked again

    // The second pick logs a single line, while the first of the scene logged three.
    EXPECT_EQ(Click("Candidate0"), std::vector<std::string>{"Second ShipmateAmara Okafor"});
    EXPECT_EQ(selection().Firstperson, 2);
    EXPECT_EQ(Shown("Second"), "Amara Okafor");
    EXPECT_FALSE(Clickable(0));
    EXPECT_FALSE(Clickable(2));
    EXPECT_TRUE(CanDepart());

    // A third click starts a new pair; the old second pick stays on show.
    EXPECT_EQ(Click("Candidate1"), std::vector<std::string>{"Kenji Tanaka"});
    // The state goes from 2 back to 1 here, so a third click counts as a first pick.
    EXPECT_EQ(selection().Firstperson, 1);
    EXPECT_EQ(Shown("First"), "Kenji Tanaka");
    EXPECT_EQ(Shown("Second"), "Amara Okafor");
    EXPECT_FALSE(Clickable(1));
    // Both picks of the old pair can be chosen again; only the new first pick is locked.
    EXPECT_TRUE(Clickable(0));
    EXPECT_TRUE(Clickable(2));
    EXPECT_TRUE(Clickable(3));
    EXPECT_FALSE(CanDepart());

    EXPECT_EQ(Click("Candidate3"), std::vector<std::string>{"Second ShipmateMateo Fernandez"});
    EXPECT_EQ(Shown("Second"), "Mateo Fernandez");
    EXPECT_TRUE(CanDepart());
}

TEST_F(CharacterSelectionTest, DepartureStoresBothNamesAndTheShipmatesShowThem) {
    // The higher number is clicked first, so the names stored below show that the order of clicks
    // counts and not the order in the list.
    Click("Candidate3");
    Click("Candidate1");
    Click("Depart");
    // Gives the new scene frames in which to be built and its shipmates time to fill in their
    // texts.
    harness.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Program");
    EXPECT_EQ(Prefs::GetString("FirstShipmate"), "Mateo Fernandez");
    EXPECT_EQ(Prefs::GetString("SecondShipmate"), "Kenji Tanaka");
    const auto& first = *GameObject::Find("Shipmate1")->GetComponent<ShipmatesStats1>();
    const auto& second = *GameObject::Find("Shipmate2")->GetComponent<ShipmatesStats2>();
    // Each shipmate shows its name in two texts, and both must have been filled.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(first.ShipmateName[k]->text, "Mateo Fernandez");
        EXPECT_EQ(second.ShipmateName[k]->text, "Kenji Tanaka");
    }
}

TEST_F(CharacterSelectionTest, ResetStateForgetsTheSecondPickButKeepsItsLabel) {
    Click("Candidate0");
    Click("Candidate1");
    // Set by hand, as the clicks above only move between 1 and 2. The next frame brings it back to
    // 0 and empties SecondSelection, but leaves the label's text alone.
    selection().Firstperson = 3;
    harness.Step();
    EXPECT_EQ(selection().Firstperson, 0);
    EXPECT_EQ(selection().SecondSelection, std::nullopt);
    EXPECT_EQ(Shown("Second"), "Kenji Tanaka");
    EXPECT_FALSE(CanDepart());
}

TEST_F(CharacterSelectionTest, DepartingWithoutTwoPicksStoresNothing) {
    Click("Candidate0");
    // Called directly because the Depart button is not interactable after one pick, and a click on
    // it would be refused before DepartGo ran.
    selection().DepartGo();
    // As many frames as SetUp needs for a load, so a scene change asked for by mistake would show
    // up here.
    harness.Step(2);
    EXPECT_TRUE(harness.Logged("Cannot depart: two shipmates must be picked first"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Crew");
    EXPECT_FALSE(Prefs::HasKey("FirstShipmate"));
    EXPECT_FALSE(Prefs::HasKey("SecondShipmate"));
}

TEST_F(CharacterSelectionTest, CandidateWithoutALabelIsReportedNotCrashed) {
    GameObject& bare = GameObject::Create("Bare");
    // Goes in at index 4, after the four labelled candidates, and has no child with a Text to read
    // a name from.
    selection().Shipmates.push_back(bare.AddComponent<Button>());
    selection().TaskOnClick(0);  // a labelled one first, so the next click reads a name
    const std::size_t mark = Log::Lines().size();
    EXPECT_THROW(selection().TaskOnClick(4), MissingReferenceError);
    // The 1 comes from the click on candidate 0; a failed click that still counted would have made
    // it 2.
    EXPECT_EQ(selection().Firstperson, 1);  // the state is not moved by a failed click
    // The throw comes before anything is logged for this click.
    EXPECT_TRUE(LinesSince(mark).empty());
}

TEST(RetrieveNameText, LogsTheClickedButton) {
    Harness harness;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    retrieveNameText& names = GameObject::Create("Names").AddComponent<retrieveNameText>();
    for (int k = 0; k < 3; ++k)
        names.Shipmates.push_back(
            LabelledButton("B" + std::to_string(k), canvas.transform(), {0.2f + 0.3f * k, 0.5f}, "x"));
    harness.Step();
    ASSERT_EQ(harness.ClickButton("B1"), std::nullopt);
    // Compares the whole log, so the click must write this one line and nothing before it may log.
    // Buttons are counted from 0, which makes "B1" number 1.
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{"You have clicked the button #1"});
    EXPECT_EQ(Log::Contexts(), std::vector<std::string>{"B1"});  // the clicked button is the line's context
}

}  // namespace
