/*
 * Turns a tap during a hunt into a caught crystal: it casts a ray from the hunt camera through the
 * pointer, checks what was hit, pays the hunt and removes the crystal.
 */
#include "game/minigames/CrystalCatch.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/minigames/Crystal.h"

namespace starhop {

STARHOP_FIELD(CrystalCatch, CrystalsPerCatch);
STARHOP_FIELD(CrystalCatch, Caught);

void CrystalCatch::Update() {
    if (!Hunt->StartGame || !Hunt->MiniGamecamera->enabled || !engine::Input::GetMouseButtonDown(0)) return;
    engine::RaycastHit hit;
    const engine::Ray sight = Hunt->MiniGamecamera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(sight, hit)) return;
    engine::GameObject& crystal = hit.gameObject();
    // A crystal already waiting to be destroyed can still be hit by the ray; this test keeps it
    // from paying twice.
    if (!crystal.GetComponent<Crystal>() || crystal.destroyPending()) return;
    Hunt->Food += CrystalsPerCatch;
    ++Caught;
    if (Sparkle) engine::Instantiate(*Sparkle, crystal.transform().position(), engine::kIdentityRotation);
    engine::Destroy(crystal);
}

}  // namespace starhop
