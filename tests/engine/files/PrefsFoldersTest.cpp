// Where the preferences and the saves live, and how files of an older
// layout move in: once, with nothing lost or overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/files/Prefs.h"
#include "engine/platform/headless/Harness.h"
#include "tests/support/FileText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the length of a scope, then puts it back.
class ScopedVariable {
public:
    // A null value unsets the variable for the scope. The old value is copied, since the text
    // getenv points to may change with the next setenv.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        // An empty optional means the variable was not set before, so it is unset again; one that
        // was set but empty gets its empty text back.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct PrefsFolders : ::testing::Test {
    // Members are built in the order they are declared: the harness gives the root, and the root
    // gives the three folders, so this order must stay.
    Harness harness;
    fs::path root = harness.prefsFolder();
    fs::path config = root / "config" / "starhop", data = root / "data" / "starhop", old = root / "old";

    void SetUp() override {
        // Only the old folder is made here; the config and data folders do not exist until a test
        // or a move creates them.
        fs::create_directories(old);
        Prefs::SetFolders(config.string(), data.string());
    }
    void Put(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

// Each row sets all three variables, where null means unset, and names the two folders expected
// from them.
TEST_F(PrefsFolders, FollowTheXdgVariablesWithTheHomeFolderAsFallback) {
    struct Case {
        const char *config, *data, *home;
        std::string expectedConfig, expectedData;
    };
    const Case cases[] = {
        {"/xdg/config", "/xdg/data", "/home/ada", "/xdg/config/starhop", "/xdg/data/starhop"},
        {nullptr, nullptr, "/home/ada", "/home/ada/.config/starhop", "/home/ada/.local/share/starhop"},
        {"", "", "/home/ada", "/home/ada/.config/starhop", "/home/ada/.local/share/starhop"},
        // A relative path is not a base directory: it is ignored, as if unset.
        {"relative", "relative", "/home/ada", "/home/ada/.config/starhop", "/home/ada/.local/share/starhop"},
        // Without a home folder the files live in the temporary folder, not nowhere.
        {nullptr, nullptr, nullptr, (fs::temp_directory_path() / "starhop").string(),
         (fs::temp_directory_path() / "starhop").string()},
    };
    for (const Case& c : cases) {
        // The guards end with each turn of the loop, so no row sees the variables of the one
        // before. This config hides the fixture's path of the same name.
        const ScopedVariable config("XDG_CONFIG_HOME", c.config), dataHome("XDG_DATA_HOME", c.data),
            home("HOME", c.home);
        EXPECT_EQ(Prefs::UserConfigFolder(), c.expectedConfig);
        EXPECT_EQ(Prefs::UserDataFolder(), c.expectedData);
    }
}

TEST_F(PrefsFolders, PreferencesAndSavesGoApartAndOneFolderHoldsBoth) {
    EXPECT_EQ(Prefs::FilePath(), (config / "prefs.json").string());
    EXPECT_EQ(Prefs::SavesFolder(), data.string());
    // One folder for everything replaces the pair given in SetUp.
    Prefs::SetFolder(old.string());
    EXPECT_EQ(Prefs::FilePath(), (old / "prefs.json").string());
    EXPECT_EQ(Prefs::SavesFolder(), old.string());
}

TEST_F(PrefsFolders, AnOldFolderMovesInOnceAndGoes) {
    Put(old / "prefs.json", R"({"FirstShipmate": "Ada Quill"})");
    // A damaged file kept aside follows the preferences into the config folder, while the voyage
    // and the record go to the data folder.
    Put(old / "prefs.json.corrupt-1", "{broken");
    Put(old / "voyage.json", "the saved voyage");
    Put(old / "record.json", "the record of voyages");
    Prefs::MoveInFrom(old.string());

    EXPECT_EQ(Prefs::GetString("FirstShipmate"), "Ada Quill");
    EXPECT_EQ(test_support::FileText(config / "prefs.json.corrupt-1"), "{broken");
    EXPECT_EQ(test_support::FileText(data / "voyage.json"), "the saved voyage");
    EXPECT_EQ(test_support::FileText(data / "record.json"), "the record of voyages");
    EXPECT_FALSE(fs::exists(old)) << "the emptied old folder is removed";
    EXPECT_TRUE(harness.Logged("Preferences: moved " + (old / "voyage.json").string() + " to " +
                               (data / "voyage.json").string()));
    // A second start finds nothing left to move.
    Prefs::MoveInFrom(old.string());
    // The old folder is gone by now, so the second call must cope with a missing source and leave
    // the moved save as it is.
    EXPECT_EQ(test_support::FileText(data / "voyage.json"), "the saved voyage");
}

// A rename cannot cross file systems, so here the contents have to be copied and the source
// removed afterwards.
TEST_F(PrefsFolders, MovesAcrossFileSystemsWhole) {
    // /dev/shm is a file system of its own on most Linux machines.
    const fs::path shm = "/dev/shm";
    struct stat shmStat {}, rootStat {};
    // Equal device numbers mean both paths lie on one file system, where a plain rename would do
    // and the test would prove nothing.
    if (stat(shm.c_str(), &shmStat) != 0 || stat(root.c_str(), &rootStat) != 0 || shmStat.st_dev == rootStat.st_dev)
        GTEST_SKIP() << "no second file system to move from";
    // The name ends in that of this harness's own folder, which keeps it apart from other folders
    // in the shared place.
    const fs::path elsewhere = shm / ("starhop-old-" + root.filename().string());
    Put(elsewhere / "prefs.json", R"({"FirstShipmate": "Ada Quill"})");
    Put(elsewhere / "voyage.json", "the saved voyage");
    Prefs::MoveInFrom(elsewhere.string());
    EXPECT_EQ(Prefs::GetString("FirstShipmate"), "Ada Quill");
    EXPECT_EQ(test_support::FileText(data / "voyage.json"), "the saved voyage");
    // No half-moved file may be left under the temporary name.
    EXPECT_FALSE(fs::exists(data / "voyage.json.moving"));
    EXPECT_FALSE(fs::exists(elsewhere));
    // Clears the folder outside the harness even when a check above failed; with the error code, a
    // folder already gone or not removable does not throw.
    std::error_code ec;
    fs::remove_all(elsewhere, ec);
}

// Each file is decided by itself: the preferences stay behind because their place is taken, yet
// the voyage beside them still moves.
TEST_F(PrefsFolders, AFileAlreadyInItsNewPlaceIsNeverOverwritten) {
    Put(config / "prefs.json", R"({"FirstShipmate": "Newer"})");
    Put(old / "prefs.json", R"({"FirstShipmate": "Older"})");
    Put(old / "voyage.json", "the old voyage");
    Prefs::MoveInFrom(old.string());

    EXPECT_EQ(Prefs::GetString("FirstShipmate"), "Newer");
    EXPECT_EQ(test_support::FileText(old / "prefs.json"), R"({"FirstShipmate": "Older"})") << "the old copy stays, nothing is lost";
    EXPECT_EQ(test_support::FileText(data / "voyage.json"), "the old voyage");
}

TEST_F(PrefsFolders, PreferencesKeptBesideTheSavesMoveToTheConfigFolder) {
    Put(data / "prefs.json", R"({"SecondShipmate": "Bo"})");
    Put(data / "voyage.json", "the saved voyage");
    // The source is the data folder itself, so the preferences have to leave it while the voyage
    // is already where it belongs and must survive a move onto itself.
    Prefs::MoveInFrom(data.string());

    EXPECT_EQ(Prefs::GetString("SecondShipmate"), "Bo");
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
    EXPECT_EQ(test_support::FileText(data / "voyage.json"), "the saved voyage") << "a save already in its place stays";
}

}  // namespace
}  // namespace engine
