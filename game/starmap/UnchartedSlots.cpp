/*
 * At a Planetpopup of 2, rings of row 3 and beyond show.
 */
#include "game/starmap/UnchartedSlots.h"

namespace starhop {

void UnchartedSlots::LateUpdate() {
    for (int k = 0; k < Rings.Length(); ++k) Rings[k]->enabled = Rows[k] > Map->Planetpopup;
}

}  // namespace starhop
