/*
 * Replaces whole files, on the calling thread or on one background thread. While the writer runs,
 * WriteSoon queues the text with it; otherwise it calls WriteHere itself, so both routes end in
 * the same steps of temporary file, flush, rename and callback. The other calls that touch a path
 * first wait for the queue to drain. Errors travel as strings, empty for success, and a background
 * failure is held until the next WriteSoon or Flush collects it.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/HostThreads.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Writes all of `text` to `fd`; false (errno set) when it cannot.
bool WriteAll(int fd, const std::string& text) {
    // One write call may take only part of the text, so the loop goes on from what is done.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, and the caller would read a leftover 0 as success and
            // rename a short file into place.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename inside `folder` survive a power cut.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The writer thread and the writes handed to it: at most one a path, the
// newest, in the order their paths were first handed.
class Writer {
public:
    using WriteFunction = std::string (*)(const std::string&, const std::string&);

    // A program that ends without stopping it still has its writes made.
    ~Writer() { Stop(); }

    bool Running() {
        const std::lock_guard lock(mutex_);
        return thread_.joinable();
    }

    void Start(WriteFunction write) {
        const std::lock_guard lock(mutex_);
        if (thread_.joinable()) return;  // its write function is the running thread's alone
        write_ = write;
        thread_ = std::thread([this] { Run(); });
    }

    // The thread is swapped out under the lock but joined outside it, because Run needs the mutex
    // to finish. From the swap on, Running answers false.
    void Stop() {
        std::thread stopping;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            stopping.swap(thread_);
        }
        changed_.notify_all();
        if (stopping.joinable()) stopping.join();  // it makes what is pending first
        const std::lock_guard lock(mutex_);
        // Left set, this would make the thread of a later Start return as soon as it found the
        // queue empty.
        stopping_ = false;
    }

    void Hand(const std::string& path, std::string text) {
        {
            const std::lock_guard lock(mutex_);
            bool superseded = false;
            // New text takes the place of the old without losing its turn: A, B, then A again
            // leaves the newer A ahead of B. A write under way has already left the queue, so its
            // path gets a fresh entry and is written again afterwards.
            for (auto& [pendingPath, pendingText] : pending_)
                if (pendingPath == path) {
                    pendingText = std::move(text);
                    superseded = true;
                }
            if (!superseded) pending_.emplace_back(path, std::move(text));
        }
        changed_.notify_all();
    }

    // Until nothing is pending or under way.
    void Wait() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough, since Run takes an entry out before writing it. On the
        // writer thread itself, as in the onWritten_ callback, this would never return: busy_
        // stays set until that write ends.
        changed_.wait(lock, [this] { return pending_.empty() && !busy_; });
    }

    std::string TakeFailure() {
        const std::lock_guard lock(mutex_);
        return std::exchange(failure_, "");
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // Being awake with nothing pending means a stop was asked for; testing the queue
            // rather than stopping_ is what gets the remaining writes made first.
            if (pending_.empty()) return;
            const auto [path, text] = std::move(pending_.front());
            pending_.erase(pending_.begin());
            busy_ = true;
            // Unlocked during the disk work, so that Hand can queue more without waiting for a
            // flush.
            lock.unlock();
            const std::string error = WriteCatching(path, text);
            lock.lock();
            busy_ = false;
            if (failure_.empty()) failure_ = error;
            // Callers of Wait sleep on the same condition variable as this thread, hence
            // notify_all here and in Hand.
            changed_.notify_all();
        }
    }

    // A throw here would end the program: it is a failed write, told as one.
    std::string WriteCatching(const std::string& path, const std::string& text) {
        try {
            return write_(path, text);
        } catch (const std::exception& error) {
            return "cannot write " + path + ": " + error.what();
        } catch (...) {
            return "cannot write " + path;
        }
    }

    WriteFunction write_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, std::string>> pending_;
    bool busy_ = false;  // a write taken up and not yet made
    bool stopping_ = false;
    std::string failure_;  // the first since it was last taken
    std::thread thread_;
};

// Built on first use and gone at the program's end, after it has made what
// was handed to it.
Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

std::string AtomicFile::WriteSoon(const std::string& path, std::string text) {
    Writer& writer = TheWriter();
    if (!writer.Running()) {
        // A writer since stopped may have left a failure behind. This write is made all the same,
        // and the earlier reason is the one returned if there is one.
        const std::string earlier = writer.TakeFailure();
        const std::string error = WriteHere(path, text);
        return earlier.empty() ? error : earlier;
    }
    writer.Hand(path, std::move(text));
    return writer.TakeFailure();
}

std::string AtomicFile::Flush() {
    TheWriter().Wait();
    return TheWriter().TakeFailure();
}

void AtomicFile::UseWriter(bool use) {
    if (use && kHostHasThreads) TheWriter().Start(&WriteHere);
    else TheWriter().Stop();
}

bool AtomicFile::Exists(const std::string& path) {
    TheWriter().Wait();
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string AtomicFile::Write(const std::string& path, const std::string& text) {
    TheWriter().Wait();
    return WriteHere(path, text);
}

std::string AtomicFile::WriteHere(const std::string& path, const std::string& text) {
    // Empty for a bare file name, in which case there is no folder to create or flush. A failure
    // to create it is not tested here, as opening the temporary file then fails and gives the
    // reason.
    const std::string folder = fs::path(path).parent_path().string();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    const std::string temporary = TemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + temporary + ": " + std::strerror(errno);
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file. The errno is taken at once, before close can change it.
    int error = WriteAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        fs::remove(temporary, ec);
        return "cannot write " + temporary + ": " + std::strerror(error);
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the removal below, which overwrites ec.
        const std::string why = "cannot replace " + path + ": " + ec.message();
        fs::remove(temporary, ec);
        return why;
    }
    if (!folder.empty()) FlushFolder(folder);
    // Runs on whichever thread made the write, so on the writer thread for queued ones.
    if (onWritten_) onWritten_();
    return "";
}

std::string AtomicFile::Read(const std::string& path, std::uintmax_t largest, std::string& text) {
    TheWriter().Wait();
    std::error_code ec;
    if (!fs::exists(path, ec)) return "there is no " + path;
    if (!fs::is_regular_file(path, ec)) return "cannot read " + path + ": it is not a file";
    // When the size cannot be read, file_size gives the largest uintmax_t, so that case normally
    // ends here too.
    if (fs::file_size(path, ec) > largest) return path + " is larger than " + std::to_string(largest) + " bytes";
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    // An empty file sets the fail bit on whole, not on in; testing in lets it read as empty text
    // with success.
    if (!in) return "cannot read " + path;
    text = whole.str();
    return "";
}

std::string AtomicFile::KeepAside(const std::string& path) {
    TheWriter().Wait();
    std::error_code ec;
    // Takes the first free number, so with .corrupt-1 present the file becomes .corrupt-2; once
    // 999 are taken it stays where it is.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        if (ec) return "";
        if (onWritten_) onWritten_();
        return aside;
    }
    return "";
}

bool AtomicFile::Remove(const std::string& path) {
    TheWriter().Wait();
    std::error_code ec;
    fs::remove(TemporaryPath(path), ec);
    const bool removed = fs::remove(path, ec);
    if (removed) {
        const std::string folder = fs::path(path).parent_path().string();
        if (!folder.empty()) FlushFolder(folder);
        if (onWritten_) onWritten_();
    }
    // Asks whether the file is gone rather than whether this call removed it, so a path that never
    // existed gives true.
    return !fs::exists(path, ec);
}

}  // namespace engine
