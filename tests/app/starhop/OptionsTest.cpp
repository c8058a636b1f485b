/*
 * Hands argument lists to ParseOptions the way main would and checks the result: filled options
 * for an accepted list, or an empty result with a message for a refused one. The Parse helper
 * builds the argument vector, and both tests go through it. Messages are compared in full, so a
 * changed limit or wording has to be changed here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/starhop/Options.h"

using starhop::Options;

namespace {

// The first entry stands for the program's name, as in a real argv. The casts only fit the
// parameter type: the strings are literals, which must not be written to. No null pointer ends the
// array, so the count is the only bound.
std::optional<Options> Parse(const std::vector<const char*>& arguments, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("starhop")};
    for (const char* a : arguments) argv.push_back(const_cast<char*>(a));
    return starhop::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(Options, ReadsEveryFlag) {
    std::string error;
    const auto shot = Parse({"--screenshot", "a.png", "--scene", "Program", "--view", "hunting", "--size", "720x1280",
                             "--frames", "30"},
                            error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->mode, Options::Mode::Screenshot);
    EXPECT_EQ(shot->file, "a.png");
    EXPECT_EQ(shot->scene, "Program");
    EXPECT_EQ(shot->view, "hunting");
    EXPECT_EQ(shot->width, 720);
    EXPECT_EQ(shot->height, 1280);
    EXPECT_EQ(shot->frames, 30);

    // The seed goes with several modes: the demo here, the monkey and a script below.
    const auto demo = Parse({"--demo", "--seed", "42", "--shots", "out", "--window"}, error);
    ASSERT_TRUE(demo) << error;
    EXPECT_EQ(demo->mode, Options::Mode::Demo);
    EXPECT_EQ(demo->seed, 42u);
    EXPECT_EQ(demo->shotsFolder, "out");
    EXPECT_TRUE(demo->window);

    const auto monkey = Parse({"--monkey", "3600", "--seed", "7"}, error);
    ASSERT_TRUE(monkey) << error;
    EXPECT_EQ(monkey->mode, Options::Mode::Monkey);
    EXPECT_EQ(monkey->monkeySeconds, 3600);
    EXPECT_EQ(monkey->seed, 7u);

    const auto play = Parse({}, error);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->mode, Options::Mode::Play);
    EXPECT_EQ(play->width, 1280);
    EXPECT_EQ(play->height, 720);
    // Zero can only mean that --frames was not given, since the option itself accepts 1 and up. A
    // missing seed needs an empty optional instead, because 0 is a valid seed.
    EXPECT_EQ(play->frames, 0);
    EXPECT_FALSE(play->seed);
    EXPECT_FALSE(play->verbose);

    // Every value a 64-bit generator state holds, the largest a recorder can write included.
    for (const char* seed : {"0", "9223372036854775808", "12969293269637268905", "18446744073709551615"}) {
        // 9223372036854775808 is 2^63, one more than a signed 64-bit number holds, and the last
        // seed is 2^64 - 1. Parsing through a signed type or a double would lose them.
        const auto seeded = Parse({"--script", "a.script", "--seed", seed, "--verbose"}, error);
        ASSERT_TRUE(seeded) << error;
        EXPECT_EQ(seeded->seed, std::stoull(seed));
        EXPECT_TRUE(seeded->verbose);
    }
    // The ending is matched without regard to case, and the name is kept as typed.
    EXPECT_EQ(Parse({"--screenshot", "A.PNG"}, error)->file, "A.PNG");
    // --help and --version win over whatever else is given.
    EXPECT_EQ(Parse({"--demo", "--help", "--fly"}, error)->mode, Options::Mode::Help);
    EXPECT_EQ(Parse({"--version"}, error)->mode, Options::Mode::Version);
}

TEST(Options, RefusesMistakesWithAReason) {
    struct Case {
        std::vector<const char*> arguments;
        std::string error;
    };
    // Several cases sit just outside a limit: 604801 seconds, sides of 15 and 8193 pixels, and
    // 2^64 as a seed. A seed of "-1" must be refused and not wrap round to 2^64 - 1, which is what
    // strtoull would return. "12abc" and "1280x720x" start well, so they show that the whole text
    // has to match. When two modes are given, the message ends with the later one.
    const Case cases[] = {
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "a.png", "--demo"},
         "only one of --screenshot, --demo, --script, --record and --monkey may be given (--demo)"},
        {{"--monkey"}, "--monkey needs a value"},
        {{"--monkey", "0"}, "--monkey must be a whole number of seconds from 1 to 604800, not '0'"},
        {{"--monkey", "-60"}, "--monkey must be a whole number of seconds from 1 to 604800, not '-60'"},
        {{"--monkey", "1e3"}, "--monkey must be a whole number of seconds from 1 to 604800, not '1e3'"},
        {{"--monkey", "604801"}, "--monkey must be a whole number of seconds from 1 to 604800, not '604801'"},
        {{"--view", "bridge"}, "--view must be map, ship, asteroids or hunting, not 'bridge'"},
        {{"--size", "1280"}, "--size must look like 1280x720 (16 to 8192 pixels a side), not '1280'"},
        {{"--size", "x720"}, "--size must look like 1280x720 (16 to 8192 pixels a side), not 'x720'"},
        {{"--size", "1280x720x"}, "--size must look like 1280x720 (16 to 8192 pixels a side), not '1280x720x'"},
        {{"--size", "15x720"}, "--size must look like 1280x720 (16 to 8192 pixels a side), not '15x720'"},
        {{"--size", "1280x8193"}, "--size must look like 1280x720 (16 to 8192 pixels a side), not '1280x8193'"},
        {{"--frames", "0"}, "--frames must be a whole number from 1 to 1000000, not '0'"},
        {{"--frames", "12abc"}, "--frames must be a whole number from 1 to 1000000, not '12abc'"},
        {{"--frames", ""}, "--frames must be a whole number from 1 to 1000000, not ''"},
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed must be a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--seed", "+5"}, "--seed must be a whole number from 0 to 18446744073709551615, not '+5'"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        // Combinations that cannot work say what to change.
        {{"--screenshot", "x.jpg"}, "--screenshot writes a PNG picture: give a file name that ends in .png, not 'x.jpg'"},
        {{"--screenshot", "png"}, "--screenshot writes a PNG picture: give a file name that ends in .png, not 'png'"},
        {{"--screenshot", "x.png", "--view", "hunting"}, "--view hunting is a view of the voyage: add --scene Program"},
        {{"--view", "map"}, "--view map picks the view of a picture: add --screenshot FILE.png"},
    };
    // The message is streamed into the first check as well, so a case that is wrongly accepted can
    // be told from the others in the output.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}
