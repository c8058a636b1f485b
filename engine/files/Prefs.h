#pragma once
// Persistent string preferences, saved as a small JSON file in the user's
// data folder. Every write replaces the file atomically (a temporary file,
// flushed, renamed, then the folder flushed), so a kill or a power cut never
// leaves half a file behind. A file that cannot be read or parsed reads as an
// empty store, with one log line; a corrupt one is kept aside beside it, as
// prefs.json.corrupt-N, for a bug report.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/files/AtomicFile.h"

namespace engine {

class Prefs {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
    static const std::map<std::string, std::string>& All();

    // The folder the platform names; the file is <folder>/prefs.json.
    static void SetFolder(const std::string& folder);
    // $XDG_DATA_HOME/starhop, or ~/.local/share/starhop.
    static std::string DefaultFolder();
    static std::string FilePath();
    // Told after every write that reached the folder (of any AtomicFile): where
    // a host whose files live in memory until flushed (IndexedDB) flushes them.
    static void SetOnSaved(std::function<void()> onSaved) { AtomicFile::SetOnWritten(std::move(onSaved)); }

private:
    static void EnsureLoaded();
    static void Save();

    inline static std::string folder_;
    inline static std::optional<std::map<std::string, std::string>> values_;
};

}  // namespace engine
