#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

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

std::string AtomicFile::Write(const std::string& path, const std::string& text) {
    const std::string folder = fs::path(path).parent_path().string();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    const std::string temporary = TemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + temporary + ": " + std::strerror(errno);
    int error = WriteAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        fs::remove(temporary, ec);
        return "cannot write " + temporary + ": " + std::strerror(error);
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        const std::string why = "cannot replace " + path + ": " + ec.message();
        fs::remove(temporary, ec);
        return why;
    }
    if (!folder.empty()) FlushFolder(folder);
    if (onWritten_) onWritten_();
    return "";
}

std::string AtomicFile::Read(const std::string& path, std::uintmax_t largest, std::string& text) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return "there is no " + path;
    if (!fs::is_regular_file(path, ec)) return "cannot read " + path + ": it is not a file";
    if (fs::file_size(path, ec) > largest) return path + " is larger than " + std::to_string(largest) + " bytes";
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    if (!in) return "cannot read " + path;
    text = whole.str();
    return "";
}

std::string AtomicFile::KeepAside(const std::string& path) {
    std::error_code ec;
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
    std::error_code ec;
    fs::remove(TemporaryPath(path), ec);
    const bool removed = fs::remove(path, ec);
    if (removed) {
        const std::string folder = fs::path(path).parent_path().string();
        if (!folder.empty()) FlushFolder(folder);
        if (onWritten_) onWritten_();
    }
    return !fs::exists(path, ec);
}

}  // namespace engine
