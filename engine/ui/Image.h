#pragma once
#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

// A filled rectangle; `fillAmount` shows that share of it, from the left
// (horizontal fill) or from the bottom (vertical fill).
class Image : public WorldListed<Image> {
public:
    enum class FillMethod { Horizontal, Vertical };

    Color color = Color::white();
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0.0f;  // reference pixels
    // False for a picture laid over the screen that a press passes through
    // (a fade): it neither catches the press nor counts as the UI it landed on.
    bool raycastTarget = true;
};

}  // namespace engine
