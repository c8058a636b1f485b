#pragma once
// Marks the planets the next hop may reach, so that a small map on a phone
// still shows where to tap: the planets of the next row that are not level
// with the ship marker (any planet of the first row, for the first hop).
// Shown while the map takes presses; the map's own range rule decides.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class NextRowMarks : public engine::Behaviour {
public:
    engine::Ref<MiniMapPointanClick> Map;
    // One mark a map slot, and the row of that slot.
    engine::Array<engine::Ref<engine::SpriteRenderer>> Marks;
    engine::Array<int> Rows;

    void LateUpdate() override;
};

}  // namespace starhop
