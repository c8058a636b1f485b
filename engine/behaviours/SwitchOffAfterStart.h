#pragma once
// Switches behaviours off once they have started. The name generators of the
// crew screen do their work when they start, and would otherwise keep drawing
// their debugging button over the screen; the encounter screens compose their
// texts when they start and then wait, their reveal held, until the player
// asks to talk. It acts in Update, before the frame's routines run, so a
// routine a target started in its Start has not moved on yet.
#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class SwitchOffAfterStart : public Behaviour {
public:
    Array<Ref<Behaviour>> Targets;

    void Update() override;
};

}  // namespace engine
