// The crew selection as a player sees it: what the screen says it waits for
// at each pick, and new names for the candidates not picked.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "engine/world/GameObject.h"
#include "scenes/builders/Scenes.h"
#include "scenes/kit/Ui.h"

namespace starhop {
namespace {

using engine::GameObject;

class CrewSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameScenes();
        harness.LoadScene("Crew Selection");
        harness.Step(3);
    }
    engine::Text& Label(const std::string& name) { return GameObject::Find(name)->RequireComponent<engine::Text>(); }
    bool CanPress(const std::string& name) { return GameObject::Find(name)->RequireComponent<engine::Button>().interactable; }
    void Click(const std::string& name) {
        ASSERT_FALSE(harness.ClickButton(name)) << name;
        harness.Step(1);
    }

    engine::Harness harness;
};

// After a third pick the second label keeps the earlier pick (the
// selection's rule); the screen must not let it pass for a second shipmate.
TEST_F(CrewSelectionTest, ANewFirstPickAsksPlainlyForANewSecondPick) {
    const std::string earlier = Label("Candidate 5 Label").text;
    Click("Candidate 2");
    Click("Candidate 5");
    EXPECT_EQ(Label("Second shipmate Name").color, ui::kInk);
    Click("Candidate 1");

    EXPECT_EQ(Label("Second shipmate Name").text, earlier);
    EXPECT_FALSE(CanPress("Depart"));
    EXPECT_NE(Label("Crew Help").text.find("new second shipmate"), std::string::npos) << Label("Crew Help").text;
    EXPECT_NE(Label("Second shipmate Name").color, ui::kInk);

    Click("Candidate 3");
    EXPECT_EQ(Label("Second shipmate Name").text, Label("Candidate 3 Label").text);
    EXPECT_TRUE(CanPress("Depart"));
    EXPECT_EQ(Label("Second shipmate Name").color, ui::kInk);
    EXPECT_EQ(Label("Crew Help").text.find("new second shipmate"), std::string::npos);
}

TEST_F(CrewSelectionTest, NewNamesRedrawOnlyTheCandidatesNotPicked) {
    Click("Candidate 2");
    const std::string picked = Label("Candidate 2 Label").text;
    std::string before[7];
    for (int k = 1; k <= 6; ++k) before[k] = Label("Candidate " + std::to_string(k) + " Label").text;
    for (int round = 0; round < 3; ++round) Click("New Names");
    harness.Step(2);

    EXPECT_EQ(Label("Candidate 2 Label").text, picked);
    EXPECT_EQ(Label("First shipmate Name").text, picked);
    int changed = 0;
    for (int k : {1, 3, 4, 5, 6}) {
        const std::string now = Label("Candidate " + std::to_string(k) + " Label").text;
        EXPECT_NE(now.find(' '), std::string::npos) << now;
        changed += now != before[k];
    }
    EXPECT_GE(changed, 4);
    // A new name is picked like any other, and no debugging button is left drawn.
    const std::string fresh = Label("Candidate 5 Label").text;
    Click("Candidate 5");
    EXPECT_EQ(Label("Second shipmate Name").text, fresh);
    EXPECT_TRUE(engine::GUI::DrawnThisPass().empty());
    for (const std::string& line : harness.LogLines()) EXPECT_NE(line.rfind("Exception", 0), 0u) << line;
}

}  // namespace
}  // namespace starhop
