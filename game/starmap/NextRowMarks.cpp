/*
 * Recomputes every mark's visibility from the map's hop count, the ship marker's x and the map's
 * press flag, keeping nothing between frames.
 */
#include "game/starmap/NextRowMarks.h"

#include <cmath>

#include "engine/world/GameObject.h"

namespace starhop {

void NextRowMarks::LateUpdate() {
    const int hops = Map->Planetpopup;
    const float shipX = Map->Ship->transform().position().x;
    for (int k = 0; k < Marks.Length(); ++k) {
        engine::SpriteRenderer& mark = *Marks[k];
        const bool level = std::abs(mark.transform().position().x - shipX) < 1.0f;
        // At hop 2 with the ship at x 10, a row 2 mark at x 10.5 stays hidden and one at x 14
        // shows.
        mark.enabled = MiniMapPointanClick::Raycaston && Rows[k] == hops && (hops == 0 || !level);
    }
}

}  // namespace starhop
