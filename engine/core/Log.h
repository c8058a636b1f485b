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
    // A line about one object: the object's name is kept beside the line
    // (and echoed after it), so a reader knows which of several it was.
    static void Write(std::string_view line, const std::string& objectName);

    static const std::vector<std::string>& Lines() { return lines_; }
    // The context object's name of each line, "" for lines without one.
    static const std::vector<std::string>& Contexts() { return contexts_; }
    static void Clear() {
        lines_.clear();
        contexts_.clear();
    }
    // True when some line written so far equals `line` exactly.
    static bool Contains(std::string_view line);
    static void SetEcho(bool echo) { echo_ = echo; }

private:
    static void Append(std::string_view line, const std::string& context);

    inline static std::vector<std::string> lines_;
    inline static std::vector<std::string> contexts_;
    inline static bool echo_ = true;
};

}  // namespace engine
