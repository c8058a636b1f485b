#pragma once
// What the page around the game shows the player, beside the canvas: a
// notice (the game plays on: "settings will not be kept") or a fault (it
// cannot start: no WebGL2, an asset that did not load). The page decides how
// they look; without a page to show them they go to the console.
#include <string>

namespace engine {

class PageMessages {
public:
    static void Notice(const std::string& text);
    static void Fault(const std::string& text);
};

}  // namespace engine
