#pragma once
// The running program as the game sees it: whether it has the player's
// attention, whether it has been asked to quit, and whether quitting means
// anything on this host. The platform and the frame loop write these.
namespace engine {

struct Application {
    inline static bool isFocused = true;
    inline static bool quitRequested = false;
    // False where the host owns the program's life (a browser tab): a game
    // hides its Quit button then.
    inline static bool canQuit = true;

    static void Quit() { quitRequested = true; }
};

}  // namespace engine
