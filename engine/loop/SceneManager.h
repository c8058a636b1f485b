#pragma once
// Scenes in build order, each a function that fills the world with its
// objects. A load takes effect at the end of the frame; class-wide fields of
// the game are untouched by it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Appends a scene to the build order.
    static void Register(const std::string& name, Builder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings() { return static_cast<int>(scenes_.size()); }
    static std::optional<int> IndexOf(const std::string& name);
    static const std::string& NameAt(int index) { return scenes_.at(index).name; }

    // An unknown name or index logs a line and keeps the current scene.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene GetActiveScene() { return active_; }

    // Engine side: performs a pending load; true if one happened.
    static bool ApplyPendingLoad();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    inline static std::vector<Entry> scenes_;
    inline static std::optional<int> pending_;
    inline static Scene active_;
};

}  // namespace engine
