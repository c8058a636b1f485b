#include "engine/files/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string Prefs::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "starhop").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "starhop").string();
    return (fs::temp_directory_path() / "starhop").string();
}

void Prefs::SetFolder(const std::string& folder) {
    folder_ = folder;
    values_.reset();
}

std::string Prefs::FilePath() {
    if (folder_.empty()) folder_ = DefaultFolder();
    return (fs::path(folder_) / "prefs.json").string();
}

namespace {

// Preferences are a handful of short strings; anything far larger is not a
// file this game wrote, and reading it whole could exhaust a phone's memory.
constexpr std::uintmax_t kLargestFile = 1 << 20;

std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

// Moves a file that cannot be used out of the way, under a name no other
// file has, so that it survives for a bug report and the next write does not
// replace it. Returns the new name, or "" when it could not be moved.
std::string KeepAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        return ec ? "" : aside;
    }
    return "";
}

// The end of the log line about a file that cannot be used.
std::string SetAsideNote(const std::string& path) {
    const std::string aside = KeepAside(path);
    return aside.empty() ? "; starting with none" : "; kept it as " + aside + " and starting with none";
}

// Writes all of `text` to `fd`; false (errno set) when it cannot.
bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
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

}  // namespace

void Prefs::EnsureLoaded() {
    if (values_) return;
    values_.emplace();
    const std::string path = FilePath();
    std::error_code ec;
    // Left by a write that was cut short; the file itself is still whole.
    fs::remove(TemporaryPath(path), ec);
    if (!fs::exists(path, ec)) return;
    if (!fs::is_regular_file(path, ec)) {
        Log::Write("Preferences: cannot read " + path + ": it is not a file; starting with none");
        return;
    }
    if (fs::file_size(path, ec) > kLargestFile) {
        Log::Write("Preferences: " + path + " is larger than 1 MB" + SetAsideNote(path));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Log::Write("Preferences: cannot read " + path + "; starting with none");
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Write("Preferences: " + path + " is not a JSON object" + SetAsideNote(path));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            values_->clear();
            Log::Write("Preferences: " + path + ": \"" + key + "\" is not a string" + SetAsideNote(path));
            return;
        }
        (*values_)[key] = value.get<std::string>();
    }
}

// The new text goes to a temporary file that is flushed to the disk, renamed
// over the old file, and then the folder is flushed: a kill or a power cut at
// any moment leaves the old file or the new one, whole. A write that fails
// leaves the old file and no temporary one.
void Prefs::Save() {
    const std::string path = FilePath();
    const std::string folder = fs::path(path).parent_path().string();
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string temporary = TemporaryPath(path);
    // Invalid UTF-8 in a value is written as U+FFFD rather than throwing.
    const std::string text =
        nlohmann::json(*values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    auto fail = [&](const std::string& what) {
        fs::remove(temporary, ec);
        Log::Write("Preferences: " + what + "; the change is kept for this run only");
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Write("Preferences: cannot write " + temporary + ": " + std::strerror(errno) +
                   "; the change is kept for this run only");
        return;
    }
    int error = WriteAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return fail("cannot write " + temporary + ": " + std::strerror(error));
    fs::rename(temporary, path, ec);
    if (ec) return fail("cannot replace " + path + ": " + ec.message());
    FlushFolder(folder);
    if (onSaved_) onSaved_();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto found = values_->find(key);
    return found == values_->end() ? defaultValue : found->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    (*values_)[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_->count(key) > 0;
}

void Prefs::DeleteAll() {
    values_.emplace();
    Save();
}

const std::map<std::string, std::string>& Prefs::All() {
    EnsureLoaded();
    return *values_;
}

}  // namespace engine
