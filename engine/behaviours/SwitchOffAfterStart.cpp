/*
 * Polls its targets each Update, disabling those that have started, and disables itself once none
 * is left waiting.
 */
#include "engine/behaviours/SwitchOffAfterStart.h"

namespace engine {

void SwitchOffAfterStart::Update() {
    bool waiting = false;
    for (const Ref<Behaviour>& target : Targets) {
        if (target->started())
            target->enabled = false;
        else
            waiting = true;
    }
    if (!waiting) enabled = false;
}

}  // namespace engine
