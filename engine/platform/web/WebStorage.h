#pragma once
// Files that outlast the tab: the browser's IndexedDB, mounted through
// emscripten's IDBFS at WebPlatform::kStorageFolder. Load fills the folder
// with what was saved before the first scene is built; Flush writes it back
// and runs after every write (Prefs tells of each). Where the browser refuses
// storage, or it is full, the game plays on with files that last until the
// tab closes, and the page tells the player once that settings will not be
// kept.
#include <functional>
#include <string>

namespace engine {

class WebStorage {
public:
    // Calls `ready` once the folder holds what was saved, or is empty
    // because the browser refused.
    static void Load(std::function<void()> ready);
    // Writes the folder back; a flush asked for while one runs follows it.
    static void Flush();
    // False once the browser has refused to keep what is written.
    static bool kept() { return kept_; }

private:
    static void Loaded(int ok);
    static void Flushed(int ok);
    static void Refused();

    inline static std::function<void()> ready_;
    inline static bool kept_ = true;
    inline static bool flushing_ = false, flushAgain_ = false;
};

}  // namespace engine
