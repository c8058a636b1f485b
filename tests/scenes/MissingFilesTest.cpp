// The game without its files: no "Names" resource, no planet settings, a
// corrupt preferences file. Each gives a clear log line and a playable screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/world/GameObject.h"
#include "engine/files/Resources.h"
#include "engine/platform/headless/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/builders/Scenes.h"

namespace starhop {
namespace {

namespace fs = std::filesystem;

// A missing object reads as "(missing)", so a comparison fails showing that word instead of
// following a null pointer.
std::string TextOf(const std::string& object) {
    const engine::GameObject* found = engine::GameObject::Find(object);
    return found ? found->RequireComponent<engine::Text>().text : "(missing)";
}

// Matches the part anywhere in a line, so the words around it may change without breaking a test.
bool LoggedContaining(const engine::Harness& harness, const std::string& part) {
    for (const std::string& line : harness.LogLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Searching backwards from position 0 can match only at the start of a line, so a line that
// mentions an exception further on still passes.
void ExpectNoExceptions(const engine::Harness& harness) {
    for (const std::string& line : harness.LogLines()) EXPECT_NE(line.rfind("Exception", 0), 0u) << line;
}

TEST(MissingFilesTest, WithoutAssetsTheCandidatesKeepNumberedNamesAndThePlanetsArePlainSpheres) {
    engine::Harness harness;
    // The folder exists but holds nothing, so each lookup in it fails for want of the file, not of
    // the folder.
    const fs::path empty = fs::path(harness.prefsFolder()) / "no-assets";
    fs::create_directories(empty);
    // This has to come before the scenes load, since the names and the planet settings are looked
    // for after that.
    engine::Resources::SetAssetFolder(empty.string());
    RegisterGameScenes();
    harness.LoadScene("Crew Selection");
    harness.Step(3);
    EXPECT_TRUE(LoggedContaining(harness, "\"Names\""));
    EXPECT_EQ(TextOf("Candidate 2 Label"), "Candidate 2");

    // Two picks come first, then the departure. ClickButton returns an error when the press fails,
    // and each press gets a frame to take effect.
    for (const char* button : {"Candidate 2", "Candidate 5", "Depart"}) {
        ASSERT_FALSE(harness.ClickButton(button)) << button;
        harness.Step(1);
    }
    harness.Step(3);
    EXPECT_EQ(TextOf("Shipmate 1 Name"), "Candidate 2");
    EXPECT_EQ(TextOf("Shipmate 2 Name"), "Candidate 5");
    EXPECT_TRUE(LoggedContaining(harness, "Planet looks: no planet settings"));
    ExpectNoExceptions(harness);
    // The asset folder is set on the class, not on the harness, so it would otherwise carry over
    // to later tests in the same process.
    engine::Resources::SetAssetFolder("");
}

TEST(MissingFilesTest, ACorruptPreferencesFileLeavesTheShipmatesUnnamed) {
    engine::Harness harness;
    fs::create_directories(harness.prefsFolder());
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the scene loads.
    std::ofstream(fs::path(harness.prefsFolder()) / "prefs.json") << "{ this is not json";
    RegisterGameScenes();
    harness.LoadScene("Program");
    harness.Step(3);
    EXPECT_EQ(TextOf("Shipmate 1 Name"), "No name");
    ExpectNoExceptions(harness);
}

}  // namespace
}  // namespace starhop
