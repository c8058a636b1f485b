/*
 * Turns the editor's command line into an EditorOptions or into a message for the user. Parse
 * walks the arguments once from left to right and stops at the first one it cannot use.
 */
#include "app/starhop-editor/EditorOptions.h"

#include <charconv>

#include "engine/files/FileNames.h"

namespace starhop {

namespace {

constexpr int kMinSide = 320, kMaxSide = 8192;

// The number must fill the whole text, so "800px" fails. `out` may have been changed even when the
// result is false, as with 100, which is read and then found too small.
bool ParseSide(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= kMinSide && out <= kMaxSide;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    // "1280x800x2" is split at the first x, and ParseSide then refuses "800x2".
    return x != std::string::npos && ParseSide(text.substr(0, x), width) && ParseSide(text.substr(x + 1), height);
}

}  // namespace

std::optional<EditorOptions> EditorOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    EditorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's own index on, so the value is not looked at again as an argument. It is
        // taken as it stands, even if it begins with a dash.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--unfold") {
            options.unfold = true;
        } else if (argument == "--screenshot") {
            const std::string* path = value();
            if (!path) return std::nullopt;
            if (!engine::HasExtension(*path, ".png")) {
                error = "--screenshot writes a PNG picture: give a file name that ends in .png, not '" + *path + "'";
                return std::nullopt;
            }
            options.screenshot = *path;
        } else if (argument == "--size") {
            const std::string* size = value();
            if (!size) return std::nullopt;
            if (!ParseSize(*size, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT, each " + std::to_string(kMinSide) + ".." +
                        std::to_string(kMaxSide) + ", not '" + *size + "'";
                return std::nullopt;
            }
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short for this test and is taken as a file name.
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        } else if (!options.file.empty()) {
            error = "one settings file at a time ('" + options.file + "' and '" + argument + "')";
            return std::nullopt;
        } else {
            options.file = argument;
        }
    }
    return options;
}

}  // namespace starhop
