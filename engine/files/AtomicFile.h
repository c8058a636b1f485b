#pragma once
// Files that must survive a kill or a power cut at any moment. A write goes
// to a temporary file beside the target, is flushed to the disk, renamed over
// the old file, and then the folder is flushed: afterwards the old file or the
// new one is there, whole, never a half of either. Prefs, the saved voyage and
// the record of voyages all write this way.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class AtomicFile {
public:
    // Replaces `path` with `text`, creating its folder. On failure the old
    // file is left as it was, no temporary file remains, and the reason is
    // returned; "" on success.
    static std::string Write(const std::string& path, const std::string& text);
    // Reads a whole file of at most `largest` bytes into `text`; the reason
    // when it is missing, not a file, too large or unreadable, "" on success.
    static std::string Read(const std::string& path, std::uintmax_t largest, std::string& text);
    // Moves a file that cannot be used out of the way, under a name no other
    // file has (path.corrupt-N), so that it survives for a bug report and the
    // next write does not replace it. The new name, or "" when it could not move.
    static std::string KeepAside(const std::string& path);
    // Removes the file (and a temporary one a cut write left); true when none remains.
    static bool Remove(const std::string& path);
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

    // Told after every write or removal that reached the folder: where a host
    // whose files live in memory until flushed (a browser's IndexedDB) flushes.
    static void SetOnWritten(std::function<void()> onWritten) { onWritten_ = std::move(onWritten); }

private:
    inline static std::function<void()> onWritten_;
};

}  // namespace engine
