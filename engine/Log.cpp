/*
 * Appends lines to lines_, echoing them to standard error while echo_ is set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(std::string_view line) {
    lines_.emplace_back(line);
    // A string_view need not end in a null character, so its length is passed along.
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::Contains(std::string_view line) {
    for (const std::string& l : lines_)
        if (l == line) return true;
    return false;
}

}  // namespace engine
