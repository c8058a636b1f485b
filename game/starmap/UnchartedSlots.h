#pragma once
// Faint rings over the cover where planets lie not yet charted, so that the
// map shows how far the voyage has to go without telling what waits there:
// each ring is shown while its row is still beyond the next hop's.
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/world/Behaviour.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class UnchartedSlots : public engine::Behaviour {
public:
    engine::Ref<MiniMapPointanClick> Map;
    // One ring a map slot, and the row of that slot.
    engine::Array<engine::Ref<engine::SpriteRenderer>> Rings;
    engine::Array<int> Rows;

    void LateUpdate() override;
};

}  // namespace starhop
