// What the page's browser test asks of the running game, through functions
// the page calls: the state dump that scripts read (play/StateSnapshot),
// where an object stands on the canvas, so that a test taps it as a player
// would, and whether the game has the player's attention.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/Harness.h"
#include "play/StateSnapshot.h"

namespace {

std::string answer;  // what the last call returned, kept until the next

}  // namespace

extern "C" {

// One line of JSON: the same dump `starhop --script` checks against.
EMSCRIPTEN_KEEPALIVE const char* starhop_state() {
    answer = engine::StateSnapshot::Capture().ToJson();
    return answer.c_str();
}

// The same dump, read only as far as `path` needs: cheap enough to ask every
// frame in a big scene.
EMSCRIPTEN_KEEPALIVE const char* starhop_state_for(const char* path) {
    answer = engine::StateSnapshot::CaptureFor(path ? path : "").ToJson();
    return answer.c_str();
}

// "x y" in CSS pixels from the canvas's top left, where the first active
// object of that name is shown; "" when there is none or it is off screen.
EMSCRIPTEN_KEEPALIVE const char* starhop_point_of(const char* objectName) {
    std::string whyNot;
    const std::optional<engine::Vector2> point = engine::Harness::ScreenPointOf(objectName ? objectName : "", whyNot);
    if (!point) return "";
    const float density = engine::Screen::pixelDensity > 0.0f ? engine::Screen::pixelDensity : 1.0f;
    answer = std::to_string(point->x / density) + " " +
             std::to_string((static_cast<float>(engine::Screen::height) - point->y) / density);
    return answer.c_str();
}

// 1 while the game has the player's attention, 0 while it is paused for
// the page being hidden or left.
EMSCRIPTEN_KEEPALIVE int starhop_focused() { return engine::Application::isFocused ? 1 : 0; }

}  // extern "C"
