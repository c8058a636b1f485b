/*
 * Checks the script language as text and values alone, with no engine or scene running. One group
 * of tests passes lines to Script::Parse and compares the commands it returns, or the line number
 * and message of the ScriptError it throws. The other group passes state values straight to the
 * parsed expectation's Holds(), which answers true or false, or throws std::invalid_argument when
 * the two sides cannot be compared. Most tests are tables of cases, so a new rule usually needs
 * only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/Script.h"

using namespace engine;
using Kind = ScriptCommand::Kind;

namespace {

// Parses a text that must hold exactly one command and returns a copy, since the Script itself
// ends with this call. EXPECT does not stop the function, so for an empty result it is at(0) that
// ends the test, by throwing.
ScriptCommand ParseOne(const std::string& line) {
    const Script script = Script::Parse(line);
    EXPECT_EQ(script.commands().size(), 1u) << line;
    return script.commands().at(0);
}

}  // namespace

TEST(ScriptParse, EveryCommandReadsItsArguments) {
    // The largest 64-bit unsigned value still parses; the table of malformed lines has the next
    // one up, ending in 616, which does not.
    EXPECT_EQ(ParseOne("seed 18446744073709551615").seed, 18446744073709551615ULL);
    EXPECT_EQ(ParseOne("scene Main Menu").name, "Main Menu");
    // Zero frames is a valid request and the lower end of the range.
    EXPECT_EQ(ParseOne("frames 0").frames, 0);
    EXPECT_EQ(ParseOne("frames 120").frames, 120);
    EXPECT_DOUBLE_EQ(ParseOne("wait 1.5").seconds, 1.5);

    // Positions may be fractional, and negative ones lie outside the screen without being an
    // error.
    const ScriptCommand press = ParseOne("press 640.5 -3");
    EXPECT_EQ(press.kind, Kind::Press);
    EXPECT_EQ(press.point.x, 640.5f);
    EXPECT_EQ(press.point.y, -3.0f);
    EXPECT_EQ(ParseOne("move 1 2").kind, Kind::Move);
    EXPECT_EQ(ParseOne("release 1 2").kind, Kind::Release);

    // A name runs to the end of the line, so names with spaces need no quotes.
    EXPECT_EQ(ParseOne("tap Travel Map").name, "Travel Map");
    // Spaces around the name are dropped, but the two inside it stay, as they are part of the name
    // looked up.
    EXPECT_EQ(ParseOne("click   Buy  Fuel  ").name, "Buy  Fuel");
    // The last word is the number of seconds and everything between the command and it is the
    // name.
    const ScriptCommand hold = ParseOne("hold Fast Forward 2.25");
    EXPECT_EQ(hold.name, "Fast Forward");
    EXPECT_DOUBLE_EQ(hold.seconds, 2.25);
    // Split the same way, with the stroke as the last word; "up" does not become part of the name.
    const ScriptCommand key = ParseOne("key Fast Forward up");
    EXPECT_EQ(key.name, "Fast Forward");
    EXPECT_EQ(key.stroke, ScriptCommand::Stroke::Up);
    EXPECT_EQ(ParseOne("key FastForward down").stroke, ScriptCommand::Stroke::Down);
    const ScriptCommand pad = ParseOne("pad DpadDown tap");
    EXPECT_EQ(pad.kind, Kind::Pad);
    EXPECT_EQ(pad.stroke, ScriptCommand::Stroke::Tap);
    // Inside quotes a # belongs to the name instead of starting a comment.
    EXPECT_EQ(ParseOne("tap \"Odd # name\"").name, "Odd # name");
    const ScriptCommand screen = ParseOne("screen 720 1280");
    EXPECT_EQ(screen.kind, Kind::Screen);
    EXPECT_EQ(screen.width, 720);
    EXPECT_EQ(screen.height, 1280);
    EXPECT_EQ(ParseOne("dump").kind, Kind::Dump);
    EXPECT_EQ(ParseOne("log").kind, Kind::Log);
}

// The path may contain spaces and slashes, so the operator is what separates it from the value.
TEST(ScriptParse, ExpectSplitsPathOperatorAndValue) {
    struct Case {
        const char* line;
        const char* path;
        CompareOp op;
        const char* expected;
        // Kept apart from the text because the quotes are stripped from it: 96.5 and "96.5" give
        // the same expected text but compare differently.
        bool quoted;
    };
    // In "a < b" the first operator, ==, does the splitting and the later < stays in the value. An
    // empty value can only be written as a quoted pair, and a # cuts off a comment unless it is
    // quoted.
    const Case cases[] = {
        {"expect ShipStats.Fuel >= 96.5", "ShipStats.Fuel", CompareOp::GreaterEqual, "96.5", false},
        {"expect Travel Map/MiniMapPointanClick.Planetpopup == Planet Popup",
         "Travel Map/MiniMapPointanClick.Planetpopup", CompareOp::Equal, "Planet Popup", false},
        {"expect Text/Fuel.text != \"Fuel: 100 # full\"", "Text/Fuel.text", CompareOp::NotEqual, "Fuel: 100 # full",
         true},
        {"expect Text/Name.text == \"\"", "Text/Name.text", CompareOp::Equal, "", true},
        {"expect Text/Sign.text == a < b", "Text/Sign.text", CompareOp::Equal, "a < b", false},
        {"expect A.b < -1e3  # a comment", "A.b", CompareOp::Less, "-1e3", false},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = ParseOne(c.line);
        // Stops here for another kind of command, because the expectation checked below would then
        // mean nothing.
        ASSERT_EQ(command.kind, Kind::Expect) << c.line;
        EXPECT_EQ(command.expectation.path, c.path) << c.line;
        EXPECT_EQ(command.expectation.op, c.op) << c.line;
        EXPECT_EQ(command.expectation.expected, c.expected) << c.line;
        EXPECT_EQ(command.expectation.quoted, c.quoted) << c.line;
    }
}

TEST(ScriptParse, CommentsBlankLinesAndLineNumbers) {
    const Script script = Script::Parse("# a script\n\n   \nframes 2 # two\r\n\t# indented comment\ndump\r\n");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 4);
    EXPECT_EQ(script.commands()[0].frames, 2);
    EXPECT_EQ(script.commands()[1].line, 6);
    // An empty script is valid and simply holds no commands.
    EXPECT_TRUE(Script::Parse("").commands().empty());
}

TEST(ScriptParse, MalformedLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* text;
        int line;
        // A fragment that may stand anywhere in the error's text, so a row can pin down just the
        // part that matters to it.
        const char* message;
    };
    // Several rows sit one step beyond a limit: 10000001 frames against 10000000, sides of 15 and
    // 8193 pixels against 16 to 8192. Others use numbers too large for their type, which have to
    // be refused rather than wrapped or cut. Command names are case-sensitive, as "Frames 3"
    // shows.
    const Case cases[] = {
        {"dump\njump 3", 2, "unknown command 'jump'"},
        {"Frames 3", 1, "unknown command 'Frames'"},
        {"frames", 1, "frames takes 1 value"},
        {"frames 1 2", 1, "frames takes 1 value"},
        {"frames -1", 1, "whole number from 0 to 10000000, not '-1'"},
        {"frames 2.5", 1, "not '2.5'"},
        {"frames 10000001", 1, "not '10000001'"},
        {"frames 99999999999999999999999", 1, "not '99999999999999999999999'"},
        {"seed -4", 1, "the seed must be a whole number"},
        {"screen 720", 1, "screen takes 2 values: screen WIDTH HEIGHT"},
        {"screen 15 720", 1, "the screen is 16 to 8192 pixels a side, not '15 720'"},
        {"screen 720 8193", 1, "not '720 8193'"},
        {"screen -720 1280", 1, "not '-720 1280'"},
        {"seed 18446744073709551616", 1, "the seed must be a whole number"},
        {"wait soon", 1, "number of seconds"},
        {"wait -1", 1, "number of seconds"},
        {"wait nan", 1, "number of seconds"},
        {"wait 1e300", 1, "number of seconds"},
        {"press 10", 1, "press takes 2 values"},
        {"press 10 y", 1, "the Y position must be a number of pixels, not 'y'"},
        {"move inf 3", 1, "the X position"},
        {"release 1e60 3", 1, "the X position"},
        {"tap", 1, "tap needs a name"},
        {"click \"\"", 1, "click needs a name"},
        {"tap \"unclosed", 1, "not a well-formed quoted string"},
        {"hold Ship", 1, "hold needs an object and a number of seconds"},
        {"hold Ship long", 1, "number of seconds"},
        {"key FastForward", 1, "key needs a name and down, up or tap"},
        {"key FastForward pressed", 1, "key ends with down, up or tap, not 'pressed'"},
        {"pad South pressed", 1, "pad ends with down, up or tap, not 'pressed'"},
        {"pad A tap", 1, "no gamepad button 'A' (buttons: South, East,"},
        {"dump now", 1, "dump takes nothing"},
        {"log 3", 1, "log takes nothing"},
        {"expect ShipStats.Fuel", 1, "expect needs a path, an operator"},
        {"expect ShipStats.Fuel = 3", 1, "expect needs a path, an operator"},
        {"expect == 3", 1, "expect needs a path before =="},
        {"expect ShipStats.Fuel >=", 1, "expect needs a value after >="},
        {"expect Text/A.text == \"open", 1, "not a well-formed quoted string"},
    };
    for (const Case& c : cases) {
        try {
            Script::Parse(c.text);
            // Reached only when Parse() returned, which for these texts is the failure. An
            // exception of another type is not caught below and fails the test as well.
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << " gave: " << error.what();
        }
    }
}

// P is only a label here: Holds() is given the value directly and looks nothing up.
TEST(ScriptCompare, NumbersBooleansStringsAndNull) {
    struct Case {
        StateValue actual;
        const char* line;
        bool holds;
    };
    // The type of the actual value decides how the text is read. Numbers compare by value, so
    // 96.50 equals 96.5 and 6e2 equals 600. A float of one third matches 0.33333334 but not
    // 0.3333333333333333, although both round to the same float. A bare null matches an empty
    // value, while a quoted one is the four-letter string.
    const Case cases[] = {
        {96.5, "expect P == 96.5", true},
        {96.5, "expect P == 96.50", true},
        {96.5, "expect P != 96.5", false},
        {96.5, "expect P < 97", true},
        {96.5, "expect P <= 96.5", true},
        {96.5, "expect P > 96.5", false},
        {96.5, "expect P >= 96.5", true},
        {600.0, "expect P == 6e2", true},
        {-3.0, "expect P < -2.5", true},
        {ToStateValue(0.1f), "expect P == 0.1", true},  // a float compares at its own precision
        {ToStateValue(1.0f / 3.0f), "expect P == 0.33333334", true},
        {ToStateValue(1.0f / 3.0f), "expect P == 0.3333333333333333", false},
        {true, "expect P == true", true},
        {true, "expect P != false", true},
        {false, "expect P == true", false},
        {std::string("Fuel 65%"), "expect P == Fuel 65%", true},
        {std::string("Fuel 65%"), "expect P == \"Fuel 65%\"", true},
        {std::string("Fuel 65%"), "expect P != Fuel 65", true},
        {std::string("100"), "expect P == 100", true},  // a string compares as text, even when it looks numeric
        {std::string("100"), "expect P == 100.0", false},
        {std::string(""), "expect P == \"\"", true},
        {std::string("null"), "expect P == \"null\"", true},
        {nullptr, "expect P == null", true},
        {nullptr, "expect P != null", false},
        {nullptr, "expect P == Planet", false},
        {nullptr, "expect P == \"null\"", false},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = ParseOne(c.line);
        // Only true or false is expected from these rows; a pair that cannot be compared throws
        // instead and is tested below.
        EXPECT_EQ(command.expectation.Holds(c.actual), c.holds) << c.line << " on " << StateValueText(c.actual);
    }
}

// A mistake in the script must not pass for an ordinary false, so Holds() throws for it.
TEST(ScriptCompare, ValuesThatCannotBeComparedAreRefused) {
    struct Case {
        StateValue actual;
        const char* line;
        const char* message;
    };
    // Quotes around a number, a word or nan in place of one, and 1 for a boolean are refused.
    // Ordering works for numbers only; booleans, strings and null accept just == and !=.
    const Case cases[] = {
        {96.5, "expect P == full", "P is a number; 'full' is not"},
        {96.5, "expect P == \"96.5\"", "P is a number: write the value without quotes"},
        {96.5, "expect P == nan", "P is a number"},
        {true, "expect P == 1", "P is true or false, not '1'"},
        {true, "expect P < true", "compare it with == or !="},
        {std::string("b"), "expect P > a", "P is a string: compare it with == or !="},
        {nullptr, "expect P <= null", "compare it with == or !="},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = ParseOne(c.line);
        try {
            // The result is dropped because only the exception matters; returning at all leads to
            // the failure on the next line.
            command.expectation.Holds(c.actual);
            ADD_FAILURE() << "compared: " << c.line;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.line << " gave: " << error.what();
        }
    }
}

TEST(ScriptCompare, ValueTextIsShortestAndReadsBack) {
    EXPECT_EQ(StateValueText(600.0), "600");
    // Floats go through ToStateValue first: 0.1f widened directly to a double would print as
    // 0.10000000149011612 instead of 0.1.
    EXPECT_EQ(StateValueText(ToStateValue(96.5f)), "96.5");
    EXPECT_EQ(StateValueText(ToStateValue(0.1f)), "0.1");
    EXPECT_EQ(StateValueText(-0.25), "-0.25");
    EXPECT_EQ(StateValueText(true), "true");
    EXPECT_EQ(StateValueText(nullptr), "null");
    const double third = 1.0 / 3.0;
    // Exact equality is intended: the text must carry enough digits for the very same double to be
    // read back.
    EXPECT_EQ(std::stod(StateValueText(third)), third);
}
