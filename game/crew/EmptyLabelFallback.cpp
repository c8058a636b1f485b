/*
 * Checks the label each frame, so text emptied later is replaced too.
 */
#include "game/crew/EmptyLabelFallback.h"

namespace starhop {

void EmptyLabelFallback::LateUpdate() {
    if (Label->text.empty()) Label->text = Fallback;
}

}  // namespace starhop
