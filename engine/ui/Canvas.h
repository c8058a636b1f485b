#pragma once
// The root of a screen-space UI tree. `enabled` shows or hides the whole tree.
#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

class Canvas : public WorldListed<Canvas> {
public:
    int sortingOrder = 0;
    // Offsets and font sizes are in pixels of this resolution, scaled to the screen.
    Vector2 referenceResolution{1280.0f, 720.0f};
    // 0 scales with the width, 1 with the height, between blends the two.
    float matchWidthOrHeight = 0.5f;

    float scaleFactor() const;
};

}  // namespace engine
