// The attract mode as a player starts it: the starhop binary, headless,
// playing a whole voyage and printing its milestones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "play/DemoPilot.h"
#include "tests/support/RunCommand.h"

namespace starhop {
namespace {

namespace fs = std::filesystem;

using Outcome = test_support::CommandResult;

// Path and options travel as one string, so options are told apart by the spaces between them.
Outcome Starhop(const std::string& arguments) {
    return test_support::RunCommand(std::string(STARHOP_BIN_DIR) + "/starhop " + arguments);
}

TEST(DemoTest, PlaysAWholeVoyageAndReachesEveryMilestone) {
    // A fixed seed, so that a failing voyage can be run again with the same one.
    const Outcome run = Starhop("--demo --seed 3");
    EXPECT_EQ(run.status, 0) << run.output;
    // The names come from DemoPilot itself, so a milestone added to its list is demanded here
    // without a change. The space in front keeps a name from matching the tail of a longer word.
    for (const std::string& milestone : DemoPilot::RequiredMilestones())
        EXPECT_NE(run.output.find(" " + milestone), std::string::npos) << milestone << "\n" << run.output;
    // Every milestone line tells the ship's state and both shipmates'.
    EXPECT_NE(run.output.find("voyage complete | fuel "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("demo: every milestone reached"), std::string::npos);
}

TEST(DemoTest, WritesAPictureAtEveryMilestone) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("starhop-demo-shots-" + std::to_string(::getpid()));
    const Outcome run = Starhop("--demo --seed 4 --shots " + folder.string());
    // Pictures need a window. Without one the test is skipped, and this has to be decided before
    // the exit status is judged.
    if (run.output.find("cannot open a window") != std::string::npos) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    // One picture a milestone line ("demo:   12.3s what | ...").
    const std::regex milestone(R"(^demo: +[0-9]+\.[0-9]s )");
    std::istringstream lines(run.output);
    int milestones = 0, pictures = 0;
    // Each match adds one. The closing line "demo: every milestone reached" has no time after the
    // colon and is not counted.
    for (std::string line; std::getline(lines, line);) milestones += std::regex_search(line, milestone);
    for (const auto& entry : fs::directory_iterator(folder)) pictures += entry.path().extension() == ".png";
    // Without this lower limit, a run with no milestone lines and no pictures would pass the
    // comparison below as 0 against 0.
    EXPECT_GT(pictures, 10);
    EXPECT_EQ(pictures, milestones) << run.output;
    fs::remove_all(folder);
}

TEST(DemoTest, RefusesAShotsFolderItCannotCreate) {
    // On Linux /proc is the kernel's own view of processes, where no folder can be created, even
    // by root.
    const Outcome run = Starhop("--demo --seed 1 --shots /proc/no-such-folder");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("starhop: "), std::string::npos) << run.output;
}

}  // namespace
}  // namespace starhop
