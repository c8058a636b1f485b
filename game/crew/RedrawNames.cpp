/*
 * Gives each candidate that can still be clicked a new generator object, whose start writes the
 * new name. Candidates and Draws are matched by index. Quiet's target list is kept in step: the
 * old generator leaves it before its object is destroyed, and the new one joins it.
 */
#include "game/crew/RedrawNames.h"

#include "engine/ui/Text.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/crew/nameGenerator.h"

namespace starhop {

STARHOP_FIELD(RedrawNames, Redraws);

// The switch must not hold a generator that is about to go.
void RedrawNames::Forget(const engine::GameObject& draw) {
    engine::Array<engine::Ref<engine::Behaviour>> kept;
    // Targets that are already null are dropped as well.
    for (const engine::Ref<engine::Behaviour>& target : Quiet->Targets)
        if (target && &target->gameObject() != &draw) kept.push_back(target);
    Quiet->Targets = kept;
}

void RedrawNames::Redraw() {
    for (int k = 0; k < Candidates.Length() && k < Draws.Length(); ++k) {
        engine::Button& candidate = *Candidates[k];
        if (!candidate.interactable) continue;
        engine::Text* caption = candidate.gameObject().GetComponentInChildren<engine::Text>();
        if (!caption) continue;
        std::string name = "Name Draw";
        if (Draws[k]) {
            name = Draws[k]->name;
            Forget(*Draws[k]);
            engine::Destroy(*Draws[k]);
        }
        engine::GameObject& draw = engine::GameObject::Create(name);
        nameGenerator& names = draw.AddComponent<nameGenerator>();
        // Must be set before the generator's Start, which writes through it.
        names.theNames = *caption;
        Draws[k] = draw;
        Quiet->Targets.push_back(names);
    }
    Quiet->enabled = true;
    ++Redraws;
}

}  // namespace starhop
