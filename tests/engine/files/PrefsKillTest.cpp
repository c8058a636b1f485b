// A writer of preferences killed at random moments, as a phone's system or a
// power cut kills a game: after every kill the file holds a whole value, the
// last one written or the one being written, and nothing else is lost.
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
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/headless/Harness.h"
#include "tests/engine/files/helpers/ChurnValue.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr std::size_t kValueSize = 64 * 1024;  // a few writes a millisecond, so kills land inside them
constexpr int kKills = 500;

struct Writer {
    pid_t pid = -1;
    int output = -1;  // its standard output
};

Writer StartChurn(const std::string& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string program = std::string(STARHOP_TEST_BIN_DIR) + "/prefs_probe";
    const std::string size = std::to_string(kValueSize);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                    const_cast<char*>("churn"), const_cast<char*>("Voyage"), const_cast<char*>(size.c_str()),
                    nullptr};
    Writer writer;
    if (posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) writer.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    writer.output = pipeEnds[0];
    return writer;
}

// Waits for the writer's "ready" line: from then on it only writes.
bool WaitReady(const Writer& writer) {
    char buffer[6] = {};
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(writer.output, buffer + got, sizeof buffer - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return std::string(buffer, sizeof buffer) == "ready\n";
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace

TEST(PrefsKill, EveryKillLeavesTheOldFileOrTheNewOneWhole) {
    engine::Harness harness;
    const fs::path folder = harness.prefsFolder();
    const fs::path file = folder / "prefs.json";
    // A value written before the kills, that none of them may lose.
    ASSERT_EQ(test_support::RunCommand(std::string(STARHOP_TEST_BIN_DIR) + "/prefs_probe '" + folder.string() +
                                       "' set Pilot 'Ada Quill'")
                  .status,
              0);

    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    long lastGeneration = 0;
    int kills = 0, whole = 0, cutMidWrite = 0;
    for (int run = 0; run < kKills; ++run) {
        const Writer writer = StartChurn(folder.string());
        ASSERT_GT(writer.pid, 0);
        ASSERT_TRUE(WaitReady(writer));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kills += ::kill(writer.pid, SIGKILL) == 0;
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ::close(writer.output);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        cutMidWrite += fs::exists(folder / "prefs.json.tmp");
        const nlohmann::json json = ReadJson(file);
        // Killed before its first write, the writer leaves the file it found.
        const bool isWhole = json.is_object() && json.value("Pilot", "") == "Ada Quill";
        std::optional<long> generation;
        if (isWhole && !json.contains("Voyage"))
            generation = 0;
        else if (isWhole && json["Voyage"].is_string())
            generation = ChurnGeneration(json["Voyage"].get<std::string>(), kValueSize);
        ASSERT_TRUE(generation) << "after kill " << run + 1 << " the file is torn";
        ASSERT_GE(*generation, lastGeneration) << "after kill " << run + 1 << " an older file came back";
        lastGeneration = *generation;
        ++whole;
    }
    std::printf("prefs kill test: %d kills, %d files whole, %d kills cut a write short, %ld writes in all\n", kills,
                whole, cutMidWrite, lastGeneration);
    EXPECT_EQ(kills, kKills);
    EXPECT_EQ(whole, kKills);

    // The next run clears what a cut write left, and no other file appears.
    test_support::RunCommand(std::string(STARHOP_TEST_BIN_DIR) + "/prefs_probe '" + folder.string() + "' get Pilot none");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}
