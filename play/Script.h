#pragma once
// A play script, parsed: one command a line, `#` comments and blank lines
// skipped. Parsing checks the form of every line before anything runs, so a
// typo near the end of a long script is reported at once; names (objects,
// scenes, state paths) are checked when their line runs. The language is
// described in docs/scripts.md.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/StateRegistry.h"

namespace engine {

// A malformed line, or a line that names something that is not there.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

const char* CompareOpText(CompareOp op);

// `expect PATH OP VALUE`, with VALUE as written (quotes removed).
struct Expectation {
    std::string path;
    CompareOp op = CompareOp::Equal;
    std::string expected;
    bool quoted = false;  // written in double quotes: always a string

    // Whether `actual` satisfies it. Numbers compare as numbers, booleans and
    // strings only with == and !=; a value that cannot be compared with the
    // actual one (a word for a number, < on a string) throws
    // std::invalid_argument saying why.
    bool Holds(const StateValue& actual) const;
};

struct ScriptCommand {
    enum class Kind { Seed, Scene, Frames, Wait, Press, Move, Release, Tap, Hold, Click, Key, Pad, Screen, Dump, Expect, Log, Restart };
    // How a key or pad line works its button.
    enum class Stroke { Down, Up, Tap };

    Kind kind = Kind::Dump;
    int line = 0;
    std::string name;          // scene, object, button, key or pad button name
    std::uint64_t seed = 0;    // seed
    long frames = 0;           // frames
    double seconds = 0.0;      // wait, hold
    Vector2 point{0.0f};       // press, move, release
    int width = 0, height = 0; // screen
    Stroke stroke = Stroke::Tap; // key, pad
    Expectation expectation;   // expect
};

class Script {
public:
    // Throws ScriptError at the first malformed line.
    static Script Parse(const std::string& text);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

// The text of a state value as a script would write it and a dump shows it:
// numbers shortest-first ("96.5", "600"), true/false, null, strings as they are.
std::string StateValueText(const StateValue& value);

}  // namespace engine
