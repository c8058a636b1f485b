/*
 * Turns the text of a play script into ScriptCommand values and later judges `expect` lines
 * against live state. Script::Parse strips each line's comment, skips what is then blank and gives
 * the rest to a LineParser, which branches on the first word, fills the fields that kind of
 * command uses and throws ScriptError at the first fault. Names and paths may hold blanks, so they
 * are cut from the line by token offsets instead of being taken as single tokens.
 * Expectation::Holds works at run time, because the type of a state value is not known while
 * parsing.
 */
#include "play/Script.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/input/GamepadBindings.h"

namespace engine {

namespace {

// Long enough for any test, short enough that a slip of the keyboard
// (`frames 6000000000`) cannot hang a run for days.
constexpr long kMaxFrames = 10'000'000;
// The sizes --size accepts.
constexpr std::uint64_t kSmallestScreen = 16, kLargestScreen = 8192;
// The frame limit at 60 frames a second: 10,000,000 / 60 is about 166,666.67, so `wait` and `hold`
// are bounded much as `frames` is.
constexpr double kMaxSeconds = kMaxFrames / 60.0;

struct Token {
    std::string text;
    // `end` is one past the last character. LineParser slices the line with `begin`, which keeps
    // the blanks inside a name as they were written.
    std::size_t begin, end;  // in the line
};

// Cuts a `#` comment that is not inside double quotes, then trailing blanks.
std::string StripComment(const std::string& raw) {
    // With `tap "A#1" # note` the first `#` falls inside the quotes and stays, the second one
    // cuts. A quote left open keeps the rest of the line, `#` included.
    bool inString = false;
    std::size_t cut = raw.size();
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const char c = raw[k];
        // A backslash inside quotes takes the next character with it, so `\"` does not end the
        // string.
        if (inString && c == '\\') {
            ++k;
        } else if (c == '"') {
            inString = !inString;
        } else if (c == '#' && !inString) {
            cut = k;
            break;
        }
    }
    std::string line = raw.substr(0, cut);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// Splits at blanks and gives quotes no meaning: `tap "Big Door"` becomes `tap`, `"Big` and
// `Door"`. Rest and Between put such names together again.
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && std::isspace(static_cast<unsigned char>(line[k]))) ++k;
        // Blanks at the end of the line bring the scan here; without this test an empty token
        // would be added.
        if (k == line.size()) break;
        const std::size_t begin = k;
        while (k < line.size() && !std::isspace(static_cast<unsigned char>(line[k]))) ++k;
        tokens.push_back({line.substr(begin, k - begin), begin, k});
    }
    return tokens;
}

// For text that is all blanks `b` reaches `e`, the second loop does not run and the result is
// empty.
std::string Trim(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// A JSON string literal, or nothing when `text` is not one.
std::optional<std::string> ParseQuoted(const std::string& text) {
    // The size is tested first because a lone `"` is both front and back. Text such as `"a" "b"`
    // gets past this line and is refused by the JSON parser.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    // The `false` turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

// Takes what strtod takes, provided it uses up the whole text: `1e3` is 1000, while `12px` stops
// at the `p` and gives nothing. strtod also reads `inf` and `nan`, which the finite test refuses.
std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Pointer positions are floats on their way into the engine: read them as
// floats, so that a recorded position replays bit for bit.
std::optional<float> ParseCoordinate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // strtof rounds once, from the decimal text to float. Going through a double would round twice
    // and could land on a neighbouring float.
    const float value = std::strtof(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Accepts digits alone, with no sign, blank or point. The largest 64-bit value has 20 digits, and
// leading zeros count towards that length.
std::optional<std::uint64_t> ParseWhole(const std::string& text, std::uint64_t max) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so `value` cannot wrap. With max 8192 and value 819, digit 2
        // gives 8190 / 10 = 819 and passes; digit 3 gives 818 and is refused. `max` must be at
        // least 9, or the subtraction itself would wrap.
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Matches a whole token, so an operator needs blanks around it: `a>=b` is one token and no
// operator.
std::optional<CompareOp> ParseOp(const std::string& text) {
    if (text == "==") return CompareOp::Equal;
    if (text == "!=") return CompareOp::NotEqual;
    if (text == "<") return CompareOp::Less;
    if (text == "<=") return CompareOp::LessEqual;
    if (text == ">") return CompareOp::Greater;
    if (text == ">=") return CompareOp::GreaterEqual;
    return std::nullopt;
}

// Parses one line that must hold at least one token, since Parse reads `tokens_[0]` without a
// test. Script::Parse meets this by skipping blank lines.
class LineParser {
public:
    // `tokens_` is built from the member `line_`, because the parameter has been moved from by
    // then. This relies on `line_` being declared before `tokens_`.
    LineParser(int number, std::string line) : number_(number), line_(std::move(line)), tokens_(Tokens(line_)) {}

    // Each branch checks the number of tokens before it reads them. Fail throws, so the code after
    // a check can count on it; fields that a kind does not use keep their defaults.
    ScriptCommand Parse() {
        ScriptCommand command;
        command.line = number_;
        const std::string& verb = tokens_[0].text;
        if (verb == "seed") {
            command.kind = ScriptCommand::Kind::Seed;
            Arguments(1, "seed N");
            const auto seed = ParseWhole(tokens_[1].text, std::numeric_limits<std::uint64_t>::max());
            if (!seed) Fail("the seed must be a whole number from 0, not '" + tokens_[1].text + "'");
            command.seed = *seed;
        } else if (verb == "scene") {
            command.kind = ScriptCommand::Kind::Scene;
            // The name runs to the end of the line, so it needs no quotes for blanks inside it.
            command.name = Name(Rest(1), "scene NAME");
        } else if (verb == "frames") {
            command.kind = ScriptCommand::Kind::Frames;
            Arguments(1, "frames N");
            const auto frames = ParseWhole(tokens_[1].text, kMaxFrames);
            if (!frames)
                Fail("the frame count must be a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" +
                     tokens_[1].text + "'");
            command.frames = static_cast<long>(*frames);
        } else if (verb == "wait") {
            command.kind = ScriptCommand::Kind::Wait;
            Arguments(1, "wait SECONDS");
            command.seconds = Seconds(tokens_[1].text);
        } else if (verb == "press" || verb == "move" || verb == "release") {
            command.kind = verb == "press"  ? ScriptCommand::Kind::Press
                           : verb == "move" ? ScriptCommand::Kind::Move
                                            : ScriptCommand::Kind::Release;
            Arguments(2, verb + " X Y");
            command.point = Vector2(Coordinate(tokens_[1].text, "X"), Coordinate(tokens_[2].text, "Y"));
        } else if (verb == "tap" || verb == "click") {
            command.kind = verb == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Click;
            command.name = Name(Rest(1), verb == "tap" ? "tap OBJECT" : "click BUTTON");
        } else if (verb == "hold") {
            command.kind = ScriptCommand::Kind::Hold;
            // Verb, name and time make three tokens at least. In `hold Big Door 2` the last token
            // is the time and what lies between, `Big Door`, is the name.
            if (tokens_.size() < 3) Fail("hold needs an object and a number of seconds: hold OBJECT SECONDS");
            command.name = Name(Between(1, tokens_.size() - 1), "hold OBJECT SECONDS");
            command.seconds = Seconds(tokens_.back().text);
        } else if (verb == "key" || verb == "pad") {
            command.kind = verb == "key" ? ScriptCommand::Kind::Key : ScriptCommand::Kind::Pad;
            const std::string form = verb + (verb == "key" ? " NAME down" : " BUTTON down");
            if (tokens_.size() < 3) Fail(verb + " needs a name and down, up or tap: " + form);
            // The stroke is the last token for the same reason: the name before it may be several
            // words.
            const std::string& stroke = tokens_.back().text;
            if (stroke != "down" && stroke != "up" && stroke != "tap")
                Fail(verb + " ends with down, up or tap, not '" + stroke + "'");
            command.stroke = stroke == "down" ? ScriptCommand::Stroke::Down
                             : stroke == "up" ? ScriptCommand::Stroke::Up
                                              : ScriptCommand::Stroke::Tap;
            command.name = Name(Between(1, tokens_.size() - 1), form);
            // The runner dereferences this same lookup without testing it, and relies on unknown
            // buttons having been refused here.
            if (verb == "pad" && !GamepadBindings::ParseButton(command.name))
                Fail("no gamepad button '" + command.name + "' (buttons: " + GamepadBindings::ButtonNames() + ")");
        } else if (verb == "screen") {
            command.kind = ScriptCommand::Kind::Screen;
            Arguments(2, "screen WIDTH HEIGHT");
            const auto width = ParseWhole(tokens_[1].text, kLargestScreen);
            const auto height = ParseWhole(tokens_[2].text, kLargestScreen);
            // ParseWhole has enforced the upper limit; the lower one is left to this test, so
            // `screen 15 600` fails here.
            if (!width || !height || *width < kSmallestScreen || *height < kSmallestScreen)
                Fail("the screen is " + std::to_string(kSmallestScreen) + " to " + std::to_string(kLargestScreen) +
                     " pixels a side, not '" + tokens_[1].text + " " + tokens_[2].text + "'");
            command.width = static_cast<int>(*width);
            command.height = static_cast<int>(*height);
        } else if (verb == "restart") {
            command.kind = ScriptCommand::Kind::Restart;
            Arguments(0, verb);
        } else if (verb == "dump" || verb == "log") {
            command.kind = verb == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Log;
            Arguments(0, verb);
        } else if (verb == "expect") {
            command.kind = ScriptCommand::Kind::Expect;
            command.expectation = ParseExpect();
        } else {
            Fail("unknown command '" + verb +
                 "' (commands: seed, scene, frames, wait, press, move, release, tap, hold, click, key, pad, screen, "
                 "dump, expect, log, restart)");
        }
        return command;
    }

private:
    // Being [[noreturn]] by throwing, it lets callers dereference an optional right after the
    // check. The line number travels in the exception, not in the message.
    [[noreturn]] void Fail(const std::string& message) const { throw ScriptError(number_, message); }

    void Arguments(std::size_t count, const std::string& form) const {
        // The verb is not counted. The subtraction cannot wrap, as there is at least one token.
        if (tokens_.size() - 1 != count)
            Fail(tokens_[0].text + " takes " + (count == 0 ? std::string("nothing") : std::to_string(count) +
                                                   (count == 1 ? " value" : " values")) +
                 ": " + form);
    }

    // The text from token `first` to the end of the line.
    std::string Rest(std::size_t first) const {
        // A `first` past the last token gives an empty string, which Name and ParseExpect report
        // as a missing name or value.
        return first < tokens_.size() ? line_.substr(tokens_[first].begin) : std::string();
    }
    // The text from token `first` up to, not including, token `last`.
    std::string Between(std::size_t first, std::size_t last) const {
        // The slice ends where token `last` begins, so it carries the blanks before that token
        // until Trim removes them.
        return Trim(line_.substr(tokens_[first].begin, tokens_[last].begin - tokens_[first].begin));
    }

    // A name as written, or in double quotes when it needs them.
    std::string Name(const std::string& text, const std::string& form) const {
        if (text.empty()) Fail(tokens_[0].text + " needs a name: " + form);
        // Quotes count only when they open the name; one further in is kept as an ordinary
        // character.
        if (text.front() != '"') return text;
        const auto quoted = ParseQuoted(text);
        if (!quoted) Fail("the name " + text + " is not a well-formed quoted string");
        // `tap ""` is well formed but still names nothing.
        if (quoted->empty()) Fail(tokens_[0].text + " needs a name: " + form);
        return *quoted;
    }

    double Seconds(const std::string& text) const {
        const auto seconds = ParseNumber(text);
        // Both ends of the range are allowed. The message cuts the upper one to 166666.
        if (!seconds || *seconds < 0.0 || *seconds > kMaxSeconds)
            Fail("the time must be a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaxSeconds)) +
                 ", not '" + text + "'");
        return *seconds;
    }

    // Negative and fractional positions pass, and nothing compares them with the screen size.
    float Coordinate(const std::string& text, const char* axis) const {
        const auto value = ParseCoordinate(text);
        if (!value) Fail(std::string("the ") + axis + " position must be a number of pixels, not '" + text + "'");
        return *value;
    }

    Expectation ParseExpect() const {
        // Zero means not found, which is unambiguous because token 0 is the verb.
        std::size_t opIndex = 0;
        // Starts at 2 so that the path has at least one word, and stops at the first operator.
        // `expect Big Door.x == 5` finds index 3 and the path `Big Door.x`; a later operator
        // belongs to the value.
        for (std::size_t k = 2; k < tokens_.size() && !opIndex; ++k)
            if (ParseOp(tokens_[k].text)) opIndex = k;
        if (!opIndex) {
            if (tokens_.size() >= 2 && ParseOp(tokens_[1].text)) Fail("expect needs a path before " + tokens_[1].text);
            Fail("expect needs a path, an operator (==, !=, <, <=, >, >=) and a value: expect PATH OP VALUE");
        }
        Expectation expectation;
        expectation.path = Between(1, opIndex);
        expectation.op = *ParseOp(tokens_[opIndex].text);
        const std::string value = Rest(opIndex + 1);
        if (value.empty()) Fail("expect needs a value after " + tokens_[opIndex].text);
        if (value.front() == '"') {
            const auto quoted = ParseQuoted(value);
            if (!quoted) Fail("the value " + value + " is not a well-formed quoted string");
            expectation.expected = *quoted;
            // Remembered because `"5"` and `5` leave the same text in `expected`, and Holds
            // refuses the quoted one for a number.
            expectation.quoted = true;
        } else {
            expectation.expected = value;
        }
        return expectation;
    }

    int number_;
    std::string line_;
    std::vector<Token> tokens_;
};

// Compares exactly, with no tolerance for numbers. Holds lets the ordering operators through for
// numbers alone.
template <class T>
bool Apply(CompareOp op, const T& a, const T& b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Less: return a < b;
        case CompareOp::LessEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterEqual: return a >= b;
    }
    return false;
}

}  // namespace

// The inverse of ParseOp, used to report a failed `expect`; a new operator has to be added to
// both.
const char* CompareOpText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal: return "==";
        case CompareOp::NotEqual: return "!=";
        case CompareOp::Less: return "<";
        case CompareOp::LessEqual: return "<=";
        case CompareOp::Greater: return ">";
        case CompareOp::GreaterEqual: return ">=";
    }
    return "?";
}

// Tests the number first, since it is the one type that takes all six operators; after that an
// ordering operator is an error. A mismatch of types throws instead of returning false, so that it
// is not taken for a failed expectation.
bool Expectation::Holds(const StateValue& actual) const {
    const bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
    if (const double* number = std::get_if<double>(&actual)) {
        if (quoted) throw std::invalid_argument(path + " is a number: write the value without quotes");
        const auto expectedNumber = ParseNumber(expected);
        if (!expectedNumber) throw std::invalid_argument(path + " is a number; '" + expected + "' is not");
        return Apply(op, *number, *expectedNumber);
    }
    if (!equality)
        throw std::invalid_argument(path + " is " +
                                    (std::holds_alternative<bool>(actual)      ? "true or false"
                                     : std::holds_alternative<std::string>(actual) ? "a string"
                                                                                   : "null") +
                                    ": compare it with == or !=");
    if (const bool* flag = std::get_if<bool>(&actual)) {
        // Just the bare words `true` and `false` will do; `1` or `"true"` is an error.
        if (quoted || (expected != "true" && expected != "false"))
            throw std::invalid_argument(path + " is true or false, not '" + expected + "'");
        return Apply(op, *flag, expected == "true");
    }
    // The comparison is between true and "the script wrote a bare null". So `== null` holds, `!=
    // "Door"` holds as well, and a quoted `"null"` counts as a string.
    if (std::holds_alternative<std::nullptr_t>(actual)) {
        // An empty reference reads as null; it differs from every string.
        return Apply(op, true, !quoted && expected == "null");
    }
    // Quotes make no difference here: a bare `5` equals the string "5".
    return Apply(op, std::get<std::string>(actual), expected);
}

Script Script::Parse(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    // Counts blank and comment lines too, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(in, raw); ++number) {
        // Cutting trailing blanks also drops the `\r` that CRLF line ends leave behind.
        const std::string line = StripComment(raw);
        if (Trim(line).empty()) continue;
        script.commands_.push_back(LineParser(number, line).Parse());
    }
    return script;
}

// The text alone does not tell types apart: the flag true and the string "true" look the same.
std::string StateValueText(const StateValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value)) return "null";
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return FormatDouble(std::get<double>(value));
}

}  // namespace engine
