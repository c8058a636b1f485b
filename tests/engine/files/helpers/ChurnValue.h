#pragma once
// The values a kill test's writer stores: a generation number, then filler
// that depends on it, so that a reader can tell a whole value from a torn one.
#include <optional>
#include <string>

inline std::string ChurnValue(long generation, std::size_t size) {
    std::string value = std::to_string(generation) + ":";
    for (std::size_t k = 0; value.size() < size; ++k) value += static_cast<char>('a' + (generation + k) % 26);
    return value;
}

// The generation of a whole value of that size; nothing for any other text.
inline std::optional<long> ChurnGeneration(const std::string& value, std::size_t size) {
    const auto colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 18) return std::nullopt;
    for (std::size_t k = 0; k < colon; ++k)
        if (value[k] < '0' || value[k] > '9') return std::nullopt;
    const long generation = std::stol(value.substr(0, colon));
    if (ChurnValue(generation, size) != value) return std::nullopt;
    return generation;
}
