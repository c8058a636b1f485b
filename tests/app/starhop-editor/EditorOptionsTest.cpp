/*
 * Parses argument lists in memory through EditorOptions::Parse and looks at the two things that
 * come back: the options, or an empty result with a message in the error string. Accepted lists
 * are checked field by field, refused ones by the full text of the message.
 */
#include <gtest/gtest.h>

#include "app/starhop-editor/EditorOptions.h"

namespace starhop {
namespace {

TEST(EditorOptions, ReadsFileAndFlags) {
    std::string error;
    const auto options = EditorOptions::Parse({"--unfold", "planet.json", "--screenshot", "out.png", "--size", "800x600"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->file, "planet.json");
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_TRUE(options->unfold);

    // An empty list is no mistake: it parses, with both file names left empty.
    const auto none = EditorOptions::Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->file.empty());
    EXPECT_TRUE(none->screenshot.empty());
}

TEST(EditorOptions, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "shot.jpg"}, "--screenshot writes a PNG picture: give a file name that ends in .png, not 'shot.jpg'"},
        {{"--size", "800"}, "--size wants WIDTHxHEIGHT, each 320..8192, not '800'"},
        {{"--size", "100x600"}, "--size wants WIDTHxHEIGHT, each 320..8192, not '100x600'"},
        {{"--size", "800x600x2"}, "--size wants WIDTHxHEIGHT, each 320..8192, not '800x600x2'"},
        {{"--frames", "3"}, "unknown option '--frames'"},
        {{"a.json", "b.json"}, "one settings file at a time ('a.json' and 'b.json')"},
    };
    // Each case starts with a fresh error string, so a message left by the case before cannot
    // satisfy the comparison.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(EditorOptions::Parse(c.arguments, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace starhop
