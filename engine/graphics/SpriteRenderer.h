#pragma once
#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

// A flat shape in the object's local xy plane, one unit across
// before scaling: the map's markers, lines and the drones are drawn this way.
class SpriteRenderer : public WorldListed<SpriteRenderer> {
public:
    enum class Shape { Square, Circle, Triangle, Diamond };

    Color color = Color::white();
    Shape shape = Shape::Square;
    int sortingOrder = 0;
};

}  // namespace engine
