#pragma once
// Immediate-mode buttons for OnGUI passes. Rectangles are in screen pixels
// with the origin at the top left, as immediate-mode GUIs have it.
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"

namespace engine {

class GUI {
public:
    struct DrawnButton {
        Rect rect;  // top-left origin
        std::string label;
    };

    // Draws a button this pass; true when it was clicked in this frame.
    static bool Button(const Rect& rect, const std::string& label);

    // Engine side: one pass per frame.
    static void BeginPass();
    static const std::vector<DrawnButton>& DrawnThisPass() { return drawn_; }

private:
    inline static std::vector<DrawnButton> drawn_;
    inline static Vector2 pressPosition_{-1.0f, -1.0f};
};

}  // namespace engine
