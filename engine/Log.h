#pragma once
// Plain log lines: echoed to standard error and kept in memory, so that tests
// (and the script runner) can read what the game said.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static void Write(std::string_view line);

    static const std::vector<std::string>& Lines() { return lines_; }
    static void Clear() { lines_.clear(); }
    // True when some line written so far equals `line` exactly.
    static bool Contains(std::string_view line);
    static void SetEcho(bool echo) { echo_ = echo; }

private:
    inline static std::vector<std::string> lines_;
    inline static bool echo_ = true;
};

}  // namespace engine
