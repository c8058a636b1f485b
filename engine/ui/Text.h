#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A text label. Long lines wrap inside the element's rectangle.
class Text : public WorldListed<Text> {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 28.0f;  // reference pixels, before the text size below
    // The player's text size: every label is drawn at fontSize times this,
    // or as near it as the label's rectangle holds (never below fontSize).
    inline static float sizeScale = 1.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

}  // namespace engine
