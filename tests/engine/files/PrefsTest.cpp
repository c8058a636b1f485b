#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Prefs.h"
#include "engine/platform/headless/Harness.h"
#include "tests/support/RunCommand.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the probe as its own process and returns what it printed.
std::string Probe(const std::string& folder, const std::string& verb, const std::string& key,
                  const std::string& value) {
    const std::string command = std::string(STARHOP_BIN_DIR) + "/prefs_probe '" + folder + "' " + verb + " '" +
                                key + "' '" + value + "' 2>/dev/null";
    const test_support::CommandResult run = test_support::RunCommand(command);
    return run.status == 0 ? run.output : "<probe failed>";
}

int PrefsLines() {
    int count = 0;
    for (const std::string& line : Log::Lines()) count += line.rfind("Preferences: ", 0) == 0;
    return count;
}

}  // namespace

TEST(Prefs, ValuesSurviveIntoTheNextProcess) {
    Harness harness;
    const std::string folder = harness.prefsFolder() + "/nested";  // made on first write
    EXPECT_EQ(Probe(folder, "set", "Pilot", "Ada Quill"), "");
    EXPECT_EQ(Probe(folder, "set", "Volume", "0.5"), "");  // a second writer keeps the first's value
    EXPECT_EQ(Probe(folder, "get", "Pilot", "none"), "Ada Quill");
    EXPECT_EQ(Probe(folder, "get", "Volume", "1"), "0.5");
    EXPECT_EQ(Probe(folder, "get", "Missing", "fallback"), "fallback");
    EXPECT_FALSE(fs::exists(folder + "/prefs.json.tmp"));

    // And this process reads what the others wrote.
    Prefs::SetFolder(folder);
    EXPECT_EQ(Prefs::GetString("Pilot"), "Ada Quill");
}

TEST(Prefs, UnreadableFilesReadAsEmptyWithOneLine) {
    const char* contents[] = {"{\"Pilot\": \"Ada\"", "[\"Pilot\", \"Ada\"]", "{\"Pilot\": 3}", "\x01\xff\xfe", ""};
    for (const char* text : contents) {
        Harness harness;
        const std::string path = harness.prefsFolder() + "/prefs.json";
        fs::create_directories(harness.prefsFolder());
        std::ofstream(path, std::ios::binary) << text;
        Prefs::SetFolder(harness.prefsFolder());
        EXPECT_EQ(Prefs::GetString("Pilot", "nobody"), "nobody") << text;
        EXPECT_FALSE(Prefs::HasKey("Pilot")) << text;
        EXPECT_EQ(PrefsLines(), 1) << text;

        // A write replaces the bad file with a good one.
        Prefs::SetString("Pilot", "Bo");
        EXPECT_EQ(Probe(harness.prefsFolder(), "get", "Pilot", "nobody"), "Bo") << text;
    }
    {
        Harness harness;  // a folder where the file should be
        fs::create_directories(harness.prefsFolder() + "/prefs.json");
        Prefs::SetFolder(harness.prefsFolder());
        EXPECT_EQ(Prefs::GetString("Pilot", "nobody"), "nobody");
        EXPECT_EQ(PrefsLines(), 1);
    }
}
