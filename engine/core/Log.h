#pragma once
// Plain log lines, each with a level: kept in memory, so that tests and the
// script runner can read what the game said, and echoed to standard error
// from a level up (warnings and errors unless told otherwise).
//
// Memory keeps the most recent lines only, so that a long run does not grow:
// once kKeptLines are held, the oldest half is dropped. Lines are numbered in
// the order written, across drops, so a reader that follows the log
// (LinesSince) never reads a line twice nor mistakes a drop for silence.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    static constexpr std::size_t kKeptLines = 4096;

    // What the game says as it plays.
    static void Write(std::string_view line) { Append(Level::Info, line, ""); }
    // A line about one object: the object's name is kept beside the line
    // (and echoed after it), so a reader knows which of several it was.
    static void Write(std::string_view line, const std::string& objectName) {
        Append(Level::Info, line, objectName);
    }
    // Something is missing or wrong, and the program carries on without it.
    static void Warning(std::string_view line) { Append(Level::Warning, line, ""); }
    // Something failed: an exception a frame caught, a file that could not be written.
    static void Error(std::string_view line) { Append(Level::Error, line, ""); }

    // The lines kept, oldest first.
    static const std::vector<std::string>& Lines() { return lines_; }
    // The context object's name of each kept line, "" for lines without one.
    static const std::vector<std::string>& Contexts() { return contexts_; }
    static void Clear();
    // True when some kept line equals `line` exactly.
    static bool Contains(std::string_view line);
    // The lines written since `mark` (0 at first; a mark from before a Clear
    // counts from the start), leaving `mark` after the last of them. Lines
    // dropped before they were read are skipped.
    static std::vector<std::string> LinesSince(std::size_t& mark);

    // Whether lines reach standard error at all, and from which level.
    static void SetEcho(bool echo) { echo_ = echo; }
    static void SetEchoLevel(Level level) { echoLevel_ = level; }

private:
    static void Append(Level level, std::string_view line, const std::string& context);

    inline static std::vector<std::string> lines_;
    inline static std::vector<std::string> contexts_;
    inline static std::size_t dropped_ = 0;  // lines written before the first kept one
    inline static bool echo_ = true;
    inline static Level echoLevel_ = Level::Warning;
};

}  // namespace engine
