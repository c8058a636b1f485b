#pragma once
// Persistent string preferences, saved as a small JSON file in the user's
// configuration folder; the folder for saves is named here too, so that
// where every file the game keeps goes is settled in one place. Every write
// replaces the file atomically (a temporary file, flushed, renamed, then the
// folder flushed), so a kill or a power cut never leaves half a file behind.
// A file that cannot be read or parsed reads as an empty store, with one log
// line; a corrupt one is kept aside beside it, as prefs.json.corrupt-N, for a
// bug report.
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

    // One folder for the preferences (<folder>/prefs.json) and the saves:
    // --data-dir, a test's scratch folder, the browser's storage.
    static void SetFolder(const std::string& folder);
    // A desktop's two: preferences in one, saves in the other.
    static void SetFolders(const std::string& prefsFolder, const std::string& savesFolder);
    // $XDG_CONFIG_HOME/starhop, else ~/.config/starhop: the preferences'
    // folder until one is set.
    static std::string UserConfigFolder();
    // $XDG_DATA_HOME/starhop, else ~/.local/share/starhop: the saves' folder
    // until one is set.
    static std::string UserDataFolder();
    static std::string FilePath();
    // Where saved games and records go.
    static std::string SavesFolder();
    // Moves the files of a folder an earlier build kept them in: the
    // preferences (prefs.json and the copies kept aside beside it) into the
    // preferences' folder, every other file into the saves' folder. A file
    // whose name is taken there already stays where it is, so nothing is lost
    // or overwritten; `oldFolder` is removed once it is empty (unless it is
    // one of the two). Each move is a log line.
    static void MoveInFrom(const std::string& oldFolder);
    // Told after every write that reached the folder (of any AtomicFile): where
    // a host whose files live in memory until flushed (IndexedDB) flushes them.
    static void SetOnSaved(std::function<void()> onSaved) { AtomicFile::SetOnWritten(std::move(onSaved)); }

private:
    static void EnsureLoaded();
    static void Save();

    inline static std::string folder_, savesFolder_;
    inline static std::optional<std::map<std::string, std::string>> values_;
};

}  // namespace engine
