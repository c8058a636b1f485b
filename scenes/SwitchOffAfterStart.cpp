/*
 * Disables each target that has started, and then itself once none is left waiting.
 */
#include "scenes/SwitchOffAfterStart.h"

namespace starhop {

void SwitchOffAfterStart::Update() {
    bool waiting = false;
    for (const engine::Ref<engine::Behaviour>& target : Targets) {
        if (target->started())
            target->enabled = false;
        else
            waiting = true;
    }
    // One target that has not started keeps this component running for another pass; an empty list
    // ends it at once.
    if (!waiting) enabled = false;
}

}  // namespace starhop
