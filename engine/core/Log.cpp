#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(std::string_view line) { Append(line, ""); }

void Log::Write(std::string_view line, const std::string& objectName) { Append(line, objectName); }

void Log::Append(std::string_view line, const std::string& context) {
    lines_.emplace_back(line);
    contexts_.push_back(context);
    if (!echo_) return;
    if (context.empty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    else
        std::fprintf(stderr, "%.*s  [%s]\n", static_cast<int>(line.size()), line.data(), context.c_str());
}

bool Log::Contains(std::string_view line) {
    for (const std::string& l : lines_)
        if (l == line) return true;
    return false;
}

}  // namespace engine
