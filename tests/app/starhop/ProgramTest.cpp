/*
 * Runs the built programs as a player would, through shell commands, and judges them by exit
 * status, printed text and the files they leave. The fixture gives each test a folder of its own,
 * which the game gets as its home, so saves and preferences land where the test can look.
 * Screenshot tests run on SDL's offscreen driver and turn a missing OpenGL into a skip before they
 * judge anything else. Tests of real play put the game on a virtual X display, end it with SIGTERM
 * and then read what it wrote.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tests/support/Picture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

using Outcome = test_support::CommandResult;
using test_support::RunCommand;

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        // The process id keeps apart test programs running at once, and the counter keeps apart
        // the tests within one process, as in starhop-program-4711-2.
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("starhop-program-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder);
    }
    ~ProgramTest() override {
        // With an error code, a file that cannot be removed is passed over; the other overload
        // would throw out of a destructor and end the whole test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Runs the game with no display and no sound card, its preferences kept here.
    Outcome Starhop(const std::string& arguments, const std::string& environment = "") const {
        // The extra environment comes after the defaults because the shell lets the later of two
        // assignments win, so a caller can override any of them. Both strings go in unquoted, so
        // callers put their own quotes around paths.
        return RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + folder.string() + "' HOME='" +
                     folder.string() + "' " + environment + " '" STARHOP_BIN_DIR "/starhop' " + arguments);
    }

    static bool NoGl(const Outcome& run) {
        // Status 2 alone is not enough: a refused scene or an unwritable file ends with 2 as well,
        // so the message has to tell a machine without OpenGL from a real refusal.
        return run.status == 2 && (run.output.find("cannot open an OpenGL window") != std::string::npos ||
                                   run.output.find("cannot create an OpenGL") != std::string::npos ||
                                   run.output.find("no display") != std::string::npos);
    }

    fs::path folder;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would leave only the helper and the test would go on. In a loop it ends the whole
// test, not just that round.
#define SKIP_WITHOUT_GL(run) \
    if (NoGl(run)) GTEST_SKIP() << "no OpenGL through EGL here: " << (run).output

// The share of pixels that stand out from the most common colour (the background).
double ForegroundShare(const Picture& picture) {
    std::map<unsigned, std::size_t> counts;
    const std::size_t pixels = picture.rgb.size() / 3;
    auto colour = [&](std::size_t k) {
        // Packs the three bytes of pixel k into one number to serve as a map key: 255, 128, 0
        // becomes 0xFF8000.
        return unsigned(picture.rgb[3 * k]) << 16 | unsigned(picture.rgb[3 * k + 1]) << 8 | picture.rgb[3 * k + 2];
    };
    for (std::size_t k = 0; k < pixels; ++k) ++counts[colour(k)];
    unsigned background = 0;
    std::size_t most = 0;
    // The map goes through colours in rising order and only a larger count replaces the best, so
    // of two equally common colours the lower number is the background.
    for (const auto& [c, n] : counts)
        if (n > most) most = n, background = c;
    std::size_t foreground = 0;
    for (std::size_t k = 0; k < pixels; ++k) {
        const unsigned c = colour(k);
        int difference = 0;
        // The largest difference in a single channel decides, not the sum. Against a background of
        // 10, 10, 10 a pixel of 30, 30, 30 differs by 20 and is still background; 40, 10, 10
        // differs by 30 and stands out.
        for (int shift : {0, 8, 16})
            difference = std::max(difference, std::abs(int((c >> shift) & 255) - int((background >> shift) & 255)));
        if (difference > 24) ++foreground;
    }
    // A picture without pixels has a share of 0, which keeps the division from 0 / 0 and fails any
    // check for a minimum.
    return pixels ? double(foreground) / double(pixels) : 0.0;
}

TEST_F(ProgramTest, WritesThePictureAtTheAskedSize) {
    struct Case {
        std::string size;
        int width, height;
    };
    // The case without a size option pins the default of 1280 by 720.
    for (const Case& c : {Case{"", 1280, 720}, Case{"--size 720x1280", 720, 1280}}) {
        const fs::path file = folder / ("shot" + std::to_string(c.width) + ".png");
        const Outcome run = Starhop("--screenshot '" + file.string() + "' " + c.size);
        // This has to come before the status check, as a run without OpenGL ends with 2 and would
        // count as a failure.
        SKIP_WITHOUT_GL(run);
        ASSERT_EQ(run.status, 0) << run.output;
        const Picture picture = Picture::Load(file.string());
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // At 1280 by 720 this asks for more than 18432 of the 921600 pixels, so a blank or almost
        // blank picture fails even when its size is right.
        EXPECT_GT(ForegroundShare(picture), 0.02) << c.width << "x" << c.height;
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
}

TEST_F(ProgramTest, APictureOfAVoyageLeavesNoSaveBehind) {
    // The voyage's view autosaves; a picture of it must not become a player's Continue.
    const fs::path file = folder / "map.png";
    const Outcome run = Starhop("--screenshot '" + file.string() + "' --scene Program --view map");
    SKIP_WITHOUT_GL(run);
    ASSERT_EQ(run.status, 0) << run.output;
    // The folder is also the game's HOME and XDG_DATA_HOME, so a save would turn up here. Folders
    // are listed too: even an empty one left behind fails.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path(), file) << "left behind: " << entry.path();
}

TEST_F(ProgramTest, DrawsTextWithTheFontAndCarriesOnWithoutIt) {
    const fs::path withFont = folder / "font.png", withoutFont = folder / "nofont.png";
    const Outcome normal = Starhop("--screenshot '" + withFont.string() + "'");
    SKIP_WITHOUT_GL(normal);
    ASSERT_EQ(normal.status, 0) << normal.output;
    // No skip is needed from here on, since the first run has shown that OpenGL works.
    const Outcome missing = Starhop("--screenshot '" + withoutFont.string() + "'", "STARHOP_FONT_DIR=/no/such/folder");
    ASSERT_EQ(missing.status, 0) << missing.output;
    EXPECT_NE(missing.output.find("Font: cannot read /no/such/folder/DejaVuSans.ttf"), std::string::npos)
        << missing.output;
    // A font cut short (a copy that ran out of room) is no font, not a crash.
    const fs::path truncated = folder / "truncated fonts";
    // The space in the name also takes a folder with a space through the game's font lookup.
    fs::create_directories(truncated);
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        std::ifstream in(std::string(STARHOP_SOURCE_DIR) + "/assets/fonts/" + file, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the game starts.
        std::ofstream(truncated / file, std::ios::binary) << head;
    }
    const Outcome cut = Starhop("--screenshot '" + (folder / "cut.png").string() + "'",
                                "STARHOP_FONT_DIR='" + truncated.string() + "'");
    EXPECT_EQ(cut.status, 0) << cut.output;
    EXPECT_NE(cut.output.find("Font: cannot read " + truncated.string() + "/DejaVuSans.ttf"), std::string::npos)
        << cut.output;

    const Picture a = Picture::Load(withFont.string()), b = Picture::Load(withoutFont.string());
    // This must stop the test when it fails: the loop below indexes both pictures by the size of
    // the first.
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    std::size_t differing = 0;
    // Steps a whole pixel at a time, so a pixel counts once however many of its channels differ.
    for (std::size_t k = 0; k < a.rgb.size(); k += 3)
        differing += a.rgb[k] != b.rgb[k] || a.rgb[k + 1] != b.rgb[k + 1] || a.rgb[k + 2] != b.rgb[k + 2];
    EXPECT_GT(differing, 1000u) << "the text should be what tells the two pictures apart";
}

TEST_F(ProgramTest, RefusesClearly) {
    struct Case {
        std::string arguments, message;
    };
    // The first message stops at the opening quote of the scene list, so the scenes can change
    // without touching this test.
    const Case cases[] = {
        {"--screenshot '" + (folder / "x.png").string() + "' --scene 'No Such Scene'",
         "starhop: there is no scene 'No Such Scene'; the scenes are '"},
        {"--screenshot /no/such/folder/x.png", "starhop: cannot write /no/such/folder/x.png"},
    };
    for (const Case& c : cases) {
        const Outcome run = Starhop(c.arguments);
        SKIP_WITHOUT_GL(run);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST_F(ProgramTest, PlayWithoutADisplaySaysWhatToRunInstead) {
    // No display named at all, as on a server: no probe of Wayland complains either.
    const std::string noDisplay = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR";
    for (const std::string& environment : {noDisplay, std::string("SDL_VIDEODRIVER=no-such-driver")}) {
        const Outcome run = RunCommand("HOME='" + folder.string() + "' SDL_VIDEODRIVER=offscreen " + environment +
                                       " '" STARHOP_BIN_DIR "/starhop'");
        // Having no window to play in ends with 1, unlike the 2 of a refused option.
        EXPECT_EQ(run.status, 1) << environment;
        // A reverse search from position 0 can match only at the very start, so 0 means the output
        // begins with this text.
        EXPECT_EQ(run.output.rfind("starhop: cannot open a window to play in: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find("--demo, --script FILE or --screenshot FILE.png"), std::string::npos) << run.output;
        // The first line break must also be the last character.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
    }
    const Outcome bare = RunCommand("HOME='" + folder.string() + "' " + noDisplay + " '" STARHOP_BIN_DIR "/starhop'");
    EXPECT_NE(bare.output.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << bare.output;
    EXPECT_EQ(bare.output.find("offscreen"), std::string::npos) << "a driver the player never chose: " << bare.output;
}

TEST_F(ProgramTest, TellsItsVersionAndExplainsEveryOption) {
    for (const std::string program : {"starhop", "starhop-planet", "starhop-editor"}) {
        if (!fs::exists(STARHOP_BIN_DIR "/" + program)) continue;  // the editor may be left out
        const Outcome version = RunCommand("'" STARHOP_BIN_DIR "/" + program + "' --version");
        EXPECT_EQ(version.status, 0) << program;
        // The whole output is compared, so one extra line would fail.
        EXPECT_EQ(version.output, program + " " STARHOP_VERSION "\n");
        const Outcome help = RunCommand("'" STARHOP_BIN_DIR "/" + program + "' --help");
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_NE(help.output.find("Examples:"), std::string::npos) << help.output;
        EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;
    }
    const Outcome help = Starhop("--help");
    // Each entry must appear letter for letter, spacing included; rewording the help means
    // changing this list too.
    for (const char* named : {"--screenshot FILE.png", "--demo", "--script FILE", "--record FILE [--seed N] [--size WxH]",
                              "--monkey SECONDS", "--scene NAME", "--view VIEW", "--size WxH", "--frames N",
                              "--seed N", "--shots DIR", "--window", "--data-dir DIR", "--verbose", "'Main Menu'",
                              "'Program'", "'Credits'", "asteroids or hunting", "F11 or Alt+Enter", "Escape",
                              "$XDG_CONFIG_HOME/starhop", "$XDG_DATA_HOME/starhop"})
        EXPECT_NE(help.output.find(named), std::string::npos) << named;
}

TEST_F(ProgramTest, TheConsoleShowsWarningsAndErrorsOnlyUnlessVerbose) {
    // The crew selection says a good deal to its log as it builds.
    const Outcome quiet = Starhop("--monkey 3 --seed 2");
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    std::istringstream lines(quiet.output);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("monkey: ", 0), 0u) << line;

    const fs::path picture = folder / "quiet.png";
    const Outcome shot = Starhop("--screenshot '" + picture.string() + "' --scene 'Crew Selection'");
    SKIP_WITHOUT_GL(shot);
    EXPECT_EQ(shot.output.find('\n'), shot.output.size() - 1) << "one line: " << shot.output;
    // The same scene with the option added shows that there was something to hold back in the
    // quiet run.
    const Outcome verbose = Starhop("--screenshot '" + picture.string() + "' --scene 'Crew Selection' --verbose");
    EXPECT_NE(verbose.output.find("adding first names"), std::string::npos) << verbose.output;
}

TEST_F(ProgramTest, PlaysInAWindowUntilAskedToStop) {
    if (RunCommand("command -v xvfb-run && command -v xauth").status != 0) GTEST_SKIP() << "xvfb-run or xauth is missing";
    // A virtual X display; the game gets two seconds, then the signal a desktop sends at log-out.
    const Outcome run = RunCommand("env -u XDG_DATA_HOME HOME='" + folder.string() + "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1600x1400x24' sh -c \"'" STARHOP_BIN_DIR "/starhop' --size 720x1280 & p=\\$!; sleep 2; kill -TERM \\$p; wait \\$p\"");
    // A game that simply died of the signal would give 128 + 15 = 143, so 0 means it shut down in
    // order.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("starhop:"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, PlayMovesTheFilesOfOlderBuildsIntoTheXdgFoldersOnce) {
    if (RunCommand("command -v xvfb-run && command -v xauth").status != 0) GTEST_SKIP() << "xvfb-run or xauth is missing";
    // With both XDG variables unset, the new folders are the defaults under HOME. The old and new
    // data folders differ by a capital letter and one level.
    const fs::path old = folder / ".local/share/Starhop/starhop";
    fs::create_directories(old);
    std::ofstream(old / "prefs.json") << R"({"FirstShipmate": "Ada Quill"})";
    std::ofstream(old / "notes.txt") << "kept";
    const Outcome run = RunCommand("env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='" + folder.string() +
                                   "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x800x24' "
                                   "sh -c \"'" STARHOP_BIN_DIR "/starhop' & p=\\$!; sleep 2; kill -TERM \\$p; wait \\$p\"");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string text = test_support::FileText(folder / ".config/starhop/prefs.json");
    EXPECT_NE(text.find("Ada Quill"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(folder / ".local/share/starhop/notes.txt"));
    EXPECT_FALSE(fs::exists(folder / ".local/share/Starhop")) << "the emptied old folders go";
}

TEST_F(ProgramTest, ARecordingOnASeedAbove2To63PlaysBackToTheSameState) {
    if (RunCommand("command -v xvfb-run && command -v xauth").status != 0) GTEST_SKIP() << "xvfb-run or xauth is missing";
    // Above 2^63 = 9223372036854775808 but below 2^64, so it fits only an unsigned 64-bit number.
    // It stays text here so that the test itself cannot round it.
    const std::string seed = "12969293269637268905";
    const fs::path script = folder / "recorded.script";
    const Outcome recorded = RunCommand(
        "env -u XDG_DATA_HOME HOME='" + folder.string() +
        "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x800x24' sh -c \"'" STARHOP_BIN_DIR
        "/starhop' --record '" + script.string() + "' --seed " + seed +
        " --size 720x1280 & p=\\$!; sleep 3; kill -TERM \\$p; wait \\$p\"");
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string text = test_support::FileText(script);
    EXPECT_NE(text.find("seed " + seed + "\n"), std::string::npos) << text;

    // The replay gets nothing but the script; the seed is not on its command line.
    const Outcome replayed = Starhop("--script '" + script.string() + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    // Takes the line from the first {" up to its line break, or an empty string when there is
    // none.
    const auto dumpOf = [](const std::string& output) {
        const std::size_t start = output.find("{\"");
        return start == std::string::npos ? std::string() : output.substr(start, output.find('\n', start) - start);
    };
    // Two missing dumps would compare equal, so the recorded one must exist first.
    EXPECT_FALSE(dumpOf(recorded.output).empty()) << recorded.output;
    EXPECT_EQ(dumpOf(replayed.output), dumpOf(recorded.output));
    EXPECT_NE(dumpOf(replayed.output).find("\"Game.version\":\"" STARHOP_VERSION "\""), std::string::npos);
}

}  // namespace
