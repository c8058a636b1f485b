/*
 * Keeps each line and its context at the same index of two vectors, so whatever grows or trims one
 * must do the same to the other. Lines erased from the front are counted in dropped_, which lets a
 * reader's position in the whole run be turned into an index in memory.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::Append(Level level, std::string_view line, const std::string& context) {
    if (lines_.size() >= kKeptLines) {
        // Half at a time, so that a line costs the same on average however long the run.
        const std::size_t drop = kKeptLines / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        contexts_.erase(contexts_.begin(), contexts_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    lines_.emplace_back(line);
    contexts_.push_back(context);
    if (!echo_ || level < echoLevel_) return;
    if (context.empty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    else
        std::fprintf(stderr, "%.*s  [%s]\n", static_cast<int>(line.size()), line.data(), context.c_str());
}

void Log::Clear() {
    lines_.clear();
    contexts_.clear();
    dropped_ = 0;
}

bool Log::Contains(std::string_view line) {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::vector<std::string> Log::LinesSince(std::size_t& mark) {
    const std::size_t written = dropped_ + lines_.size();
    if (mark > written) mark = 0;
    // With 2048 lines dropped and 2049 kept, written is 4097; a mark of 100 is raised to 2048, so
    // reading starts at index 0.
    const std::size_t first = std::max(mark, dropped_);
    std::vector<std::string> lines(lines_.begin() + static_cast<std::ptrdiff_t>(first - dropped_), lines_.end());
    mark = written;
    return lines;
}

}  // namespace engine
