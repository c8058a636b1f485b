#pragma once
#include <string>

#include "engine/world/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A text label. Long lines wrap inside the element's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 28.0f;  // reference pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

}  // namespace engine
