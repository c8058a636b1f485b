#pragma once
// Draws new names for the crew candidates still free to pick: each gets a
// fresh nameGenerator, which shows a new name from the "Names" resource on
// the candidate's caption when it starts, in place of the one before. Picked
// candidates keep their names, so the picks and their buttons always agree.
#include "engine/behaviours/SwitchOffAfterStart.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

namespace starhop {

class RedrawNames : public engine::Behaviour {
public:
    engine::Array<engine::Ref<engine::Button>> Candidates;
    // The object holding each candidate's generator, in the same order; a
    // redraw replaces it.
    engine::Array<engine::Ref<engine::GameObject>> Draws;
    // Switches the new generators off once they have started, as at the
    // screen's start, so their debugging buttons never show.
    engine::Ref<engine::SwitchOffAfterStart> Quiet;
    int Redraws = 0;

    // The "New names" button.
    void Redraw();

private:
    void Forget(const engine::GameObject& draw);
};

}  // namespace starhop
