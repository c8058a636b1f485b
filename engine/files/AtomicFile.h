#pragma once
// Files that must survive a kill or a power cut at any moment. A write goes
// to a temporary file beside the target, is flushed to the disk, renamed over
// the old file, and then the folder is flushed: afterwards the old file or the
// new one is there, whole, never a half of either. Prefs, the saved voyage and
// the record of voyages all write this way.
//
// Where the host has threads and asks for it (UseWriter, the desktop's play),
// WriteSoon hands the write to a writer thread of its own and returns at once,
// so the flushes, which are most of a write's time, leave the frame. Of the
// writes to one path handed before the writer takes them up, only the newest
// is written; one under way is finished first, so the newest always lands
// last. Every other call here waits for the handed writes first, so a read,
// a keeping aside or a removal never meets a write still to come, and Flush
// waits for them where a save must be on disk before the program goes on (a
// window losing focus, a quit). Without a writer (the browser, tests, scripts
// that do not ask for one) WriteSoon is Write.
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
    // Write on the writer thread, when there is one. "" or why an earlier
    // handed write failed (the failures since the last WriteSoon or Flush).
    static std::string WriteSoon(const std::string& path, std::string text);
    // Waits until every handed write has been made; "" or why the first of
    // those that failed since the last WriteSoon or Flush failed.
    static std::string Flush();
    // Starts the writer thread, or (false) flushes and stops it. In a browser
    // built without threads, nothing: writes stay on the calling thread.
    static void UseWriter(bool use);
    // The file is there (once the handed writes are made).
    static bool Exists(const std::string& path);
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
    // What it throws on the writer thread is told as that write's failure.
    static void SetOnWritten(std::function<void()> onWritten) { onWritten_ = std::move(onWritten); }

private:
    // The write itself, on the thread that calls it.
    static std::string WriteHere(const std::string& path, const std::string& text);

    inline static std::function<void()> onWritten_;
};

}  // namespace engine
