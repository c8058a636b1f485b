#include "engine/files/Prefs.h"

#include <cstdio>
#include <cstdlib>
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

void Prefs::EnsureLoaded() {
    if (values_) return;
    values_.emplace();
    const std::string path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Log::Write("Preferences: cannot read " + path + "; starting with none");
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Write("Preferences: " + path + " is not a JSON object; starting with none");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Write("Preferences: " + path + ": \"" + key + "\" is not a string; starting with none");
            values_->clear();
            return;
        }
        (*values_)[key] = value.get<std::string>();
    }
}

void Prefs::Save() {
    const std::string path = FilePath();
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json(*values_).dump(2) << '\n';
        out.flush();
        if (!out) {
            Log::Write("Preferences: cannot write " + temporary + "; the change is kept for this run only");
            return;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) Log::Write("Preferences: cannot replace " + path + ": " + ec.message());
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
