#include "engine/files/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"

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

// The end of the log line about a file that cannot be used.
std::string SetAsideNote(const std::string& path) {
    const std::string aside = AtomicFile::KeepAside(path);
    return aside.empty() ? "; starting with none" : "; kept it as " + aside + " and starting with none";
}

}  // namespace

void Prefs::EnsureLoaded() {
    if (values_) return;
    values_.emplace();
    const std::string path = FilePath();
    std::error_code ec;
    // Left by a write that was cut short; the file itself is still whole.
    fs::remove(AtomicFile::TemporaryPath(path), ec);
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

// Written atomically (AtomicFile): a kill or a power cut at any moment leaves
// the old file or the new one, whole.
void Prefs::Save() {
    // Invalid UTF-8 in a value is written as U+FFFD rather than throwing.
    const std::string text =
        nlohmann::json(*values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (const std::string error = AtomicFile::Write(FilePath(), text); !error.empty())
        Log::Write("Preferences: " + error + "; the change is kept for this run only");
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
