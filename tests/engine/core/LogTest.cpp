/*
 * Checks the log's bounded memory and the marks that readers keep in it. A reader passes its own
 * mark to LinesSince, which returns the lines written since and moves the mark on. Lines dropped
 * before a reader came back are skipped, and a clear starts every reader afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The log is shared by the whole process, so it is emptied on both sides of each test; the echo is
// off because the tests write thousands of lines.
struct LogTest : ::testing::Test {
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::Clear();
        Log::SetEcho(true);
    }
};

TEST_F(LogTest, AReaderThatKeepsUpReadsEveryLineOnceAcrossDrops) {
    std::vector<std::string> read;
    std::size_t mark = 0;
    const int written = static_cast<int>(3 * Log::kKeptLines + 17);
    for (int k = 0; k < written; ++k) {
        Log::Write("line " + std::to_string(k));
        // Reads at k = 0, 100, 200 and so on, so at most 100 lines wait between reads.
        if (k % 100 == 0)
            for (std::string& line : Log::LinesSince(mark)) read.push_back(std::move(line));
    }
    // Collects the lines written after the last read inside the loop.
    for (std::string& line : Log::LinesSince(mark)) read.push_back(std::move(line));
    ASSERT_EQ(read.size(), static_cast<std::size_t>(written));
    for (int k = 0; k < written; ++k) ASSERT_EQ(read[static_cast<std::size_t>(k)], "line " + std::to_string(k));
    EXPECT_TRUE(Log::LinesSince(mark).empty());
    // Memory holds the recent lines only.
    EXPECT_LE(Log::Lines().size(), Log::kKeptLines);
    EXPECT_EQ(Log::Lines().size(), Log::Contexts().size());
    EXPECT_TRUE(Log::Contains("line " + std::to_string(written - 1)));
    // Numbers are written without leading zeros, so no later line contains this text.
    EXPECT_FALSE(Log::Contains("line 0"));
}

TEST_F(LogTest, AReaderThatFallsBehindSkipsWhatWasDropped) {
    std::size_t mark = 0;
    Log::Warning("early");
    for (std::size_t k = 0; k < 2 * Log::kKeptLines; ++k) Log::Write("filler");
    Log::Error("late");
    const std::vector<std::string> read = Log::LinesSince(mark);
    EXPECT_EQ(read, Log::Lines());
    EXPECT_EQ(read.back(), "late");
    EXPECT_FALSE(Log::Contains("early"));
}

TEST_F(LogTest, AMarkFromBeforeAClearReadsTheNewLinesFromTheStart) {
    std::size_t mark = 0;
    for (int k = 0; k < 5; ++k) Log::Write("old");
    // Called only to move the mark past the five old lines; after the clear it points beyond the
    // single new one.
    Log::LinesSince(mark);
    Log::Clear();
    Log::Write("new", "Ship");
    EXPECT_EQ(Log::LinesSince(mark), std::vector<std::string>{"new"});
    EXPECT_EQ(Log::Contexts(), std::vector<std::string>{"Ship"});
}

}  // namespace
}  // namespace engine
