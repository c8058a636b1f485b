#pragma once
// The "--name value" options of one of the tool's commands, read from a
// table: each command lists its options, what each one sets and what its
// value must be, and ReadOptions walks the arguments once for all of them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace starhop {

struct CommandOption {
    std::string name;         // as typed: "--resolution"
    std::string requirement;  // what a value must be, for the message: "a whole number from 2 to 256"
    // Stores a value the option takes; false for one it refuses.
    std::function<bool(const std::string& value)> store;
};

// The whole number `text` spells, sign and digits alone; nothing for any other text.
std::optional<int> ParseWholeNumber(std::string_view text);

// Any text: a file name.
CommandOption TextOption(std::string name, std::string& target);

// One of `choices`, spelled as they are.
CommandOption ChoiceOption(std::string name, std::vector<std::string> choices, std::string& target);

// A whole number from `lowest` to `highest`, into an int or a std::optional<int>
// (which stays empty when the option is not given).
template <typename WholeNumber>
CommandOption WholeNumberOption(std::string name, int lowest, int highest, WholeNumber& target) {
    return {std::move(name), "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest),
            [lowest, highest, &target](const std::string& value) {
                const std::optional<int> number = ParseWholeNumber(value);
                if (!number || *number < lowest || *number > highest) return false;
                target = *number;
                return true;
            }};
}

// Reads `args` as pairs of one of `options` and its value, storing each value
// as it goes (an option given twice keeps the later value). A value may not
// start with "--": that is the next option, and this one has none. Returns
// what is wrong with the first pair that cannot be read, or nothing when
// every pair was read.
std::optional<std::string> ReadOptions(const std::vector<std::string>& args,
                                       const std::vector<CommandOption>& options);

}  // namespace starhop
