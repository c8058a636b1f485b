/*
 * Turns a command's arguments into typed variables. The builders pair an option name with a store
 * callback that checks and writes one variable, and ReadOptions finds the option for each name and
 * runs its callback.
 */
#include "app/starhop-planet/CommandOptions.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace starhop {

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" yields 12 with `end` short of
    // the text; overflow shows up in `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CommandOption TextOption(std::string name, std::string& target) {
    // The callback holds a reference, so `target` must outlive the option.
    return {std::move(name), "", [&target](const std::string& value) {
                target = value;
                return true;
            }};
}

CommandOption ChoiceOption(std::string name, std::vector<std::string> choices, std::string& target) {
    // "up, down or all"
    std::string requirement;
    for (std::size_t i = 0; i < choices.size(); ++i)
        requirement += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return {std::move(name), std::move(requirement), [choices = std::move(choices), &target](const std::string& value) {
                if (std::find(choices.begin(), choices.end(), value) == choices.end()) return false;
                target = value;
                return true;
            }};
}

std::optional<std::string> ReadOptions(const std::vector<std::string>& args,
                                       const std::vector<CommandOption>& options) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const CommandOption& candidate) { return candidate.name == name; });
        if (option == options.end()) return "unexpected argument \"" + name + "\"";
        // Only a double dash is turned away, so "--seed -5" still reads as a value.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return name + " needs a value";
        const std::string& value = args[i + 1];
        // Values of earlier pairs stay stored when a later one fails.
        if (!option->store(value)) return name + " must be " + option->requirement + ", not \"" + value + "\"";
    }
    return std::nullopt;
}

}  // namespace starhop
