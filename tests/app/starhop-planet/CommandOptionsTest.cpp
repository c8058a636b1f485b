// The tool's option table: what a command's options store, and the message
// for each way a command line can go wrong.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/starhop-planet/CommandOptions.h"

namespace starhop {
namespace {

// The initial values double as the defaults: a field that no option touches must come back
// unchanged.
struct Read {
    std::optional<std::string> error;
    std::string file = "default.txt", face = "all";
    int count = 5;
    // Every int is a legal seed, so no number is free to mean "not given"; the empty optional does
    // that.
    std::optional<int> seed;
};

// Builds the option table over the fields of a local Read, so one call to ReadOptions fills them
// in. The table covers a text, a bounded number, a number with the full int range and a fixed
// choice.
Read ReadArguments(const std::vector<std::string>& args) {
    Read read;
    read.error = ReadOptions(args, {TextOption("--file", read.file), WholeNumberOption("--count", 1, 9, read.count),
                                    WholeNumberOption("--seed", std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max(), read.seed),
                                    ChoiceOption("--face", {"up", "down", "all"}, read.face)});
    return read;
}

TEST(CommandOptions, StoresEveryValueItTakes) {
    const Read none = ReadArguments({});
    EXPECT_EQ(none.error, std::nullopt);
    EXPECT_EQ(none.file, "default.txt");
    EXPECT_EQ(none.count, 5);
    EXPECT_EQ(none.seed, std::nullopt) << "an option not given leaves its optional empty";

    // The options come in another order than in the table, and 9 is the upper limit of --count,
    // which is included. A lone "-" passes as a value too.
    const Read all = ReadArguments({"--face", "up", "--seed", "-7", "--count", "9", "--file", "-"});
    EXPECT_EQ(all.error, std::nullopt);
    EXPECT_EQ(all.face, "up");
    EXPECT_EQ(all.seed, -7) << "a negative number is a value, not an option";
    EXPECT_EQ(all.count, 9);
    EXPECT_EQ(all.file, "-");

    const Read twice = ReadArguments({"--count", "2", "--count", "3"});
    EXPECT_EQ(twice.error, std::nullopt);
    EXPECT_EQ(twice.count, 3) << "the later of an option given twice";
}

// Pairs are read from left to right and the first bad one decides the message: in the last case
// --count is reported, not the unknown --colour after it. An option name standing where a value
// belongs counts as a missing value, as in "--file --count 3".
TEST(CommandOptions, SaysWhatIsWrongWithTheFirstBadPair) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--colour", "red"}, "unexpected argument \"--colour\""},
        {{"planet.json"}, "unexpected argument \"planet.json\""},
        {{"--file"}, "--file needs a value"},
        {{"--file", "--count", "3"}, "--file needs a value"},
        {{"--count", "ten"}, "--count must be a whole number from 1 to 9, not \"ten\""},
        {{"--count", "0"}, "--count must be a whole number from 1 to 9, not \"0\""},
        {{"--count", "3x"}, "--count must be a whole number from 1 to 9, not \"3x\""},
        {{"--count", " 3"}, "--count must be a whole number from 1 to 9, not \" 3\""},
        {{"--count", ""}, "--count must be a whole number from 1 to 9, not \"\""},
        {{"--seed", "2147483648"}, "--seed must be a whole number from -2147483648 to 2147483647, not \"2147483648\""},
        {{"--face", "top"}, "--face must be up, down or all, not \"top\""},
        {{"--count", "3", "--count", "ten"}, "--count must be a whole number from 1 to 9, not \"ten\""},
        {{"--count", "ten", "--colour", "red"}, "--count must be a whole number from 1 to 9, not \"ten\""},
    };
    for (const auto& c : cases) {
        const Read read = ReadArguments(c.args);
        // The error is an optional, so a command line that is wrongly accepted compares unequal to
        // every message and fails here.
        EXPECT_EQ(read.error, c.error) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace starhop
