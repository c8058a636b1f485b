#include "engine/files/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The XDG base directory `variable` names, else `fallback` under the home
// folder, else the temporary folder; with starhop/ below it.
std::string BaseFolder(const char* variable, const fs::path& fallback) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "starhop").string();
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / fallback / "starhop").string();
    std::error_code ec;
    return (fs::temp_directory_path(ec) / "starhop").string();
}

bool IsPreferencesFile(const std::string& name) {
    return name == "prefs.json" || name.rfind("prefs.json.corrupt-", 0) == 0;
}

// Renamed when both folders are on one file system, else copied beside its
// new place and renamed into it, so that a cut-short copy is never taken for
// the file; the original goes only once the copy is whole.
bool MoveFile(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::create_directories(to.parent_path(), ec);
    if (ec) return false;
    fs::rename(from, to, ec);
    if (!ec) return true;
    const fs::path partial = to.string() + ".moving";
    ec.clear();
    if (!fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec)) return false;
    fs::rename(partial, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return false;
    }
    fs::remove(from, ec);
    return true;
}

}  // namespace

std::string Prefs::UserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

std::string Prefs::UserDataFolder() { return BaseFolder("XDG_DATA_HOME", fs::path(".local") / "share"); }

void Prefs::SetFolder(const std::string& folder) { SetFolders(folder, folder); }

void Prefs::SetFolders(const std::string& prefsFolder, const std::string& savesFolder) {
    folder_ = prefsFolder;
    savesFolder_ = savesFolder;
    values_.reset();
}

std::string Prefs::FilePath() {
    if (folder_.empty()) folder_ = UserConfigFolder();
    return (fs::path(folder_) / "prefs.json").string();
}

std::string Prefs::SavesFolder() {
    if (savesFolder_.empty()) savesFolder_ = UserDataFolder();
    return savesFolder_;
}

void Prefs::MoveInFrom(const std::string& oldFolder) {
    std::error_code ec;
    if (oldFolder.empty() || !fs::is_directory(oldFolder, ec)) return;
    const fs::path prefsFolder = fs::path(FilePath()).parent_path(), savesFolder = SavesFolder();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(oldFolder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    bool moved = false;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const fs::path target = (IsPreferencesFile(name) ? prefsFolder : savesFolder) / name;
        if (fs::equivalent(file.parent_path(), target.parent_path(), ec)) continue;
        if (fs::exists(target, ec)) {
            Log::Write("Preferences: " + file.string() + " stays where it is: " + target.string() +
                       " is already there");
            continue;
        }
        if (!MoveFile(file, target, ec)) {
            Log::Warning("Preferences: cannot move " + file.string() + " to " + target.string() + ": " + ec.message());
            continue;
        }
        moved = true;
        Log::Write("Preferences: moved " + file.string() + " to " + target.string());
    }
    if (moved) values_.reset();
    if (!fs::equivalent(oldFolder, prefsFolder, ec) && !fs::equivalent(oldFolder, savesFolder, ec) &&
        fs::is_empty(oldFolder, ec))
        fs::remove(oldFolder, ec);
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
        Log::Warning("Preferences: cannot read " + path + ": it is not a file; starting with none");
        return;
    }
    if (fs::file_size(path, ec) > kLargestFile) {
        Log::Warning("Preferences: " + path + " is larger than 1 MB" + SetAsideNote(path));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Log::Warning("Preferences: cannot read " + path + "; starting with none");
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("Preferences: " + path + " is not a JSON object" + SetAsideNote(path));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            values_->clear();
            Log::Warning("Preferences: " + path + ": \"" + key + "\" is not a string" + SetAsideNote(path));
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
        Log::Warning("Preferences: " + error + "; the change is kept for this run only");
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
