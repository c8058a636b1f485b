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
    const std::string command = std::string(STARHOP_TEST_BIN_DIR) + "/prefs_probe '" + folder + "' " + verb + " '" +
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
        // The bad file is kept aside, as it was, for a bug report.
        std::ifstream aside(path + ".corrupt-1", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);

        // A write replaces the bad file with a good one.
        Prefs::SetString("Pilot", "Bo");
        EXPECT_EQ(Probe(harness.prefsFolder(), "get", "Pilot", "nobody"), "Bo") << text;
    }
    {
        Harness harness;  // far too large to be ours; a second bad file keeps the first
        const std::string path = harness.prefsFolder() + "/prefs.json";
        fs::create_directories(harness.prefsFolder());
        std::ofstream(path + ".corrupt-1") << "an earlier bad file";
        std::ofstream(path, std::ios::binary) << "{\"Pilot\": \"" << std::string(2 << 20, 'x') << "\"}";
        Prefs::SetFolder(harness.prefsFolder());
        EXPECT_EQ(Prefs::GetString("Pilot", "nobody"), "nobody");
        EXPECT_EQ(PrefsLines(), 1);
        EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
        EXPECT_EQ(fs::file_size(path + ".corrupt-2"), (2u << 20) + 13);
    }
    {
        Harness harness;  // a folder where the file should be
        fs::create_directories(harness.prefsFolder() + "/prefs.json");
        Prefs::SetFolder(harness.prefsFolder());
        EXPECT_EQ(Prefs::GetString("Pilot", "nobody"), "nobody");
        EXPECT_EQ(PrefsLines(), 1);
    }
}

// A write that fails keeps the old file and leaves no temporary one behind.
TEST(Prefs, FailedWritesKeepTheOldFile) {
    Harness harness;
    const std::string folder = harness.prefsFolder();
    ASSERT_EQ(Probe(folder, "set", "Pilot", "Ada"), "");
    const std::string probe = std::string(STARHOP_TEST_BIN_DIR) + "/prefs_probe '" + folder + "' set Log '" +
                              std::string(20000, 'x') + "'";
    // A full disk: the file-size limit fails the write part-way, as a full disk does.
    const test_support::CommandResult full = test_support::RunCommand("trap '' XFSZ; ulimit -f 8; " + probe);
    EXPECT_EQ(full.status, 0);
    EXPECT_NE(full.output.find("Preferences: cannot write " + folder + "/prefs.json.tmp: File too large"),
              std::string::npos)
        << full.output;
    EXPECT_EQ(Probe(folder, "get", "Pilot", "nobody"), "Ada");
    EXPECT_EQ(Probe(folder, "get", "Log", "none"), "none");
    EXPECT_FALSE(fs::exists(folder + "/prefs.json.tmp"));

    // Nowhere to rename to: a folder stands where the file goes.
    Harness blocked;
    fs::create_directories(blocked.prefsFolder() + "/prefs.json/keep");
    Prefs::SetFolder(blocked.prefsFolder());
    Prefs::SetString("Pilot", "Bo");
    EXPECT_EQ(Prefs::GetString("Pilot"), "Bo");  // for this run
    EXPECT_TRUE(fs::exists(blocked.prefsFolder() + "/prefs.json/keep"));
    EXPECT_FALSE(fs::exists(blocked.prefsFolder() + "/prefs.json.tmp"));
    EXPECT_TRUE(blocked.Logged("Preferences: cannot replace " + blocked.prefsFolder() +
                               "/prefs.json: Is a directory; the change is kept for this run only"));
}

// Text that is not UTF-8 (a name from a damaged list, say) is stored, not thrown.
TEST(Prefs, ValuesThatAreNotUtf8AreStored) {
    Harness harness;
    Prefs::SetFolder(harness.prefsFolder());
    Prefs::SetString("Pilot", "Ad\xff");
    EXPECT_EQ(Probe(harness.prefsFolder(), "get", "Pilot", "nobody"), "Ad\xef\xbf\xbd");
}
