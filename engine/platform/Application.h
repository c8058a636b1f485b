#pragma once
// The running program as the game sees it: whether its window has focus and
// whether it has been asked to quit. The platform reads and writes these.
namespace engine {

struct Application {
    inline static bool isFocused = true;
    inline static bool quitRequested = false;

    static void Quit() { quitRequested = true; }
};

}  // namespace engine
