/*
 * Turns the argument list into one Options value, or into nothing plus a message saying what to
 * change. A single pass runs from left to right, and a flag that takes a value moves the index
 * past it. Small parsers accept a number only if the whole text is used and in range. Rules that
 * span several flags wait until the pass is over. Help and version end the pass at once, so
 * arguments after them are not looked at, while a mistake before them is still reported.
 */
#include "app/starhop/Options.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/files/FileNames.h"
#include "scenes/builders/SceneBuilders.h"

namespace starhop {

namespace {

// Writes width and height only on success, so a refused text leaves the caller's values as they
// were.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The first number must stop exactly at the 'x': in "1280x720" that is index 4, while
    // "12a0x720" stops at 2 and is refused.
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // The lower bound also catches a missing side: "1280x" reads its height as 0 and still ends at
    // the terminator. A number too big for long is clamped by strtol and fails the upper bound.
    if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Sets value even when it returns false, so read it only after true. An empty text needs its own
// test, because strtoll then stops at the terminator just as it does after a good number.
bool ParseCount(const std::string& text, long long& value, long long min, long long max) {
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && value >= min && value <= max;
}

// Every value a 64-bit generator state can hold, 0 to 18446744073709551615.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    // Unlike strtoull, from_chars takes no sign for an unsigned type and reports overflow, so "-1"
    // and 18446744073709551616 are refused instead of becoming some other seed. Comparing end
    // refuses trailing text such as "7x".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The combinations that cannot work, each with what to change.
std::string CombinationError(const Options& options) {
    if (options.mode == Options::Mode::Screenshot && !engine::HasExtension(options.file, ".png"))
        return "--screenshot writes a PNG picture: give a file name that ends in .png, not '" + options.file + "'";
    // An empty view means the flag was not given, as ParseOptions accepts only its four names.
    if (!options.view.empty()) {
        if (options.mode != Options::Mode::Screenshot)
            return "--view " + options.view + " picks the view of a picture: add --screenshot FILE.png";
        if (options.scene != kProgramScene)
            return "--view " + options.view + " is a view of the voyage: add --scene " + kProgramScene;
    }
    return "";
}

}  // namespace

// On std::nullopt, error holds the message and the half-filled options are dropped.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    options.programPath = argc > 0 ? argv[0] : "starhop";
    bool modeSet = false;
    auto setMode = [&](Options::Mode mode, const char* flag) {
        // Refuses a repeat of the same mode too, so "--demo --demo" fails. Help and version set
        // the mode directly and so may follow another one.
        if (modeSet) {
            error = std::string("only one of --screenshot, --demo, --script, --record and --monkey may be given (") +
                    flag + ")";
            return false;
        }
        modeSet = true;
        options.mode = mode;
        return true;
    };
    for (int k = 1; k < argc; ++k) {
        const std::string flag = argv[k];
        // Takes the next argument as it stands, even one that starts with a dash; advancing k
        // keeps the loop from reading it again as a flag.
        auto value = [&](std::string& out) {
            if (k + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++k];
            return true;
        };
        std::string text;
        long long number = 0;
        if (flag == "--screenshot") {
            // The mode is claimed first, so a second mode is reported as such even when its value
            // is missing as well.
            if (!setMode(Options::Mode::Screenshot, "--screenshot") || !value(options.file)) return std::nullopt;
        } else if (flag == "--script") {
            if (!setMode(Options::Mode::Script, "--script") || !value(options.file)) return std::nullopt;
        } else if (flag == "--record") {
            if (!setMode(Options::Mode::Record, "--record") || !value(options.file)) return std::nullopt;
        } else if (flag == "--monkey") {
            if (!setMode(Options::Mode::Monkey, "--monkey") || !value(text)) return std::nullopt;
            // The upper limit is seven days, 604800 seconds, which fits the int below; the message
            // spells the number out separately.
            if (!ParseCount(text, number, 1, 7 * 24 * 3600)) {
                error = "--monkey must be a whole number of seconds from 1 to 604800, not '" + text + "'";
                return std::nullopt;
            }
            options.monkeySeconds = static_cast<int>(number);
        } else if (flag == "--demo") {
            if (!setMode(Options::Mode::Demo, "--demo")) return std::nullopt;
        } else if (flag == "--scene") {
            if (!value(options.scene)) return std::nullopt;
        } else if (flag == "--view") {
            if (!value(options.view)) return std::nullopt;
            if (options.view != "map" && options.view != "ship" && options.view != "asteroids" &&
                options.view != "hunting") {
                error = "--view must be map, ship, asteroids or hunting, not '" + options.view + "'";
                return std::nullopt;
            }
        } else if (flag == "--shots") {
            if (!value(options.shotsFolder)) return std::nullopt;
        } else if (flag == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size must look like 1280x720 (16 to 8192 pixels a side), not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!ParseCount(text, number, 1, 1000000)) {
                error = "--frames must be a whole number from 1 to 1000000, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = static_cast<int>(number);
        } else if (flag == "--seed") {
            if (!value(text)) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseSeed(text, seed)) {
                error = "--seed must be a whole number from 0 to 18446744073709551615, not '" + text + "'";
                return std::nullopt;
            }
            // Left unset without the flag, so that each mode can pick its own default, as RunDemo
            // and RunMonkey do with 1.
            options.seed = seed;
        } else if (flag == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
            // Elsewhere an empty dataDir means that no folder was given, so accepting one here
            // would quietly send play to the player's usual folders.
            if (options.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (flag == "--window") {
            options.window = true;
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--help" || flag == "-h") {
            options.mode = Options::Mode::Help;
            return options;
        } else if (flag == "--version") {
            options.mode = Options::Mode::Version;
            return options;
        } else {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
    }
    // Checked last because flags may come in any order: --view can stand before the --screenshot
    // it depends on.
    error = CombinationError(options);
    if (!error.empty()) return std::nullopt;
    return options;
}

}  // namespace starhop
