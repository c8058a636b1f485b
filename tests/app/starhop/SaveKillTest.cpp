// The game killed at random moments while it saves, as a phone's system kills
// a game in the background: after every kill the saved voyage is whole, the
// one written before or the one being written, and Continue takes it up. The
// game is the headless program itself, on a storage folder of the test's own
// (--data-dir), run by play scripts: one starts a voyage; then, again and
// again, one continues it and taps the map, each tap a save, until it is
// killed. Each run proves the kill before it harmless: its Continue must
// reach the voyage before the test kills it in turn.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/FileText.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr int kKills = 200;
constexpr int kLongestWaitMicroseconds = 30000;  // about two saves, which take most of the run's time
constexpr const char* kReady = "Saved voyage: resumed at hop 1";

const char* const kFirstVoyage =
    "seed 3\n"
    "scene Program\n"
    "frames 3\n"
    "tap Planet 8\n"
    "click Travel\n"
    "frames 3\n";

// Continue; once the voyage is back, say so (the log line of the resume) and
// tap the map: every tap is a save.
std::string ContinueAndTap(int taps) {
    std::string script =
        "frames 2\n"
        "click Continue\n"
        "frames 3\n"
        "expect Scene.name == Program\n"
        "expect Star Map/MiniMapPointanClick.Planetpopup == 1\n"
        "click Resume\n"
        "log\n";
    for (int k = 0; k < taps; ++k) script += "press 640 360\nframes 1\nrelease 640 360\nframes 1\n";
    return script;
}

class SaveKillTest : public ::testing::Test {
protected:
    SaveKillTest() {
        fs::remove_all(folder);
        fs::create_directories(data);
        Write(folder / "first.script", kFirstVoyage);
        Write(folder / "churn.script", ContinueAndTap(2000));
        Write(folder / "continue.script", ContinueAndTap(0));
    }
    ~SaveKillTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    test_support::CommandResult Play(const std::string& script) const {
        return test_support::RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" STARHOP_BIN_DIR
                                        "/starhop' --script '" + (folder / script).string() + "' --data-dir '" +
                                        data.string() + "'");
    }

    struct Game {
        pid_t pid = -1;
        int output = -1;  // its standard output
    };

    Game StartChurn() const {
        int ends[2];
        if (::pipe(ends) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string program = STARHOP_BIN_DIR "/starhop", script = (folder / "churn.script").string(),
                          dataDir = data.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--script"),
                        const_cast<char*>(script.c_str()), const_cast<char*>("--data-dir"),
                        const_cast<char*>(dataDir.c_str()), nullptr};
        Game game;
        if (posix_spawn(&game.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) game.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        game.output = ends[0];
        return game;
    }

    // Reads what the game prints until the voyage is back; false when the
    // game ends first (its Continue failed).
    static bool WaitUntilResumed(const Game& game) {
        std::string seen;
        char buffer[4096];
        while (seen.find(kReady) == std::string::npos) {
            const ssize_t n = ::read(game.output, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    // "" when the saved voyage is whole, else what is wrong with it.
    std::string SaveProblem() const {
        if (!fs::exists(data / "voyage.json")) return "there is no saved voyage";
        const nlohmann::json save = nlohmann::json::parse(test_support::FileText(data / "voyage.json"), nullptr, false);
        if (save.is_discarded()) return "the saved voyage is torn";
        if (!save.is_object() || save.value("format", "") != "starhop voyage" || save.value("hop", -1) != 1 ||
            !save.contains("fields"))
            return "the saved voyage is not the voyage";
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().find("corrupt") != std::string::npos)
                return "a save was refused: " + entry.path().filename().string();
        return "";
    }

    const fs::path folder = fs::temp_directory_path() / ("starhop-save-kill-" + std::to_string(getpid()));
    const fs::path data = folder / "data";
};

TEST_F(SaveKillTest, EveryKillLeavesAWholeSaveThatContinueTakesUp) {
    ASSERT_EQ(Play("first.script").status, 0);
    ASSERT_EQ(SaveProblem(), "");

    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    int kills = 0, whole = 0, cutMidWrite = 0, continued = 0;
    for (int run = 0; run < kKills; ++run) {
        const Game game = StartChurn();
        ASSERT_GT(game.pid, 0);
        const bool resumed = WaitUntilResumed(game);
        if (resumed) std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        kills += ::kill(game.pid, SIGKILL) == 0;
        int status = 0;
        ::waitpid(game.pid, &status, 0);
        ::close(game.output);
        ASSERT_TRUE(resumed) << "run " << run + 1 << " could not continue the voyage the kill before left";
        continued += run > 0;
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run + 1 << " stopped by itself";

        cutMidWrite += fs::exists(data / "voyage.json.tmp");
        const std::string problem = SaveProblem();
        ASSERT_EQ(problem, "") << "after kill " << run + 1;
        ++whole;
    }
    // The last kill's save is taken up too.
    const test_support::CommandResult last = Play("continue.script");
    EXPECT_EQ(last.status, 0) << last.output;
    continued += last.status == 0;
    std::printf("save kill test: %d kills, %d saves found whole, %d kills cut a write short, Continue worked after %d\n",
                kills, whole, cutMidWrite, continued);
    EXPECT_EQ(kills, kKills);
    EXPECT_EQ(whole, kKills);
    EXPECT_EQ(continued, kKills);
}

}  // namespace
