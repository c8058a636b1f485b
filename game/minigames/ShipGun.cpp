/*
 * Turns a press into a bolt. Update() drops presses while there is no active target, while the
 * camera is off or when they land on the interface; Fire() then works out the aim in world space
 * and hands direction and speed to a new Bolt.
 */
#include "game/minigames/ShipGun.h"

#include "engine/input/Input.h"
#include "engine/ui/UiTree.h"
#include "engine/world/StateRegistry.h"
#include "engine/world/World.h"
#include "game/minigames/Bolt.h"

namespace starhop {

STARHOP_FIELD(ShipGun, Shots);

namespace {

// A press on a shown button or panel belongs to the interface.
bool OnInterface(engine::Vector2 pointer) {
    // Elements with neither a button nor an image, such as plain labels, do not block a shot.
    for (const engine::UiElement& element : engine::VisibleUi())
        if ((element.button || element.image) && element.rect.Contains(pointer)) return true;
    return false;
}

}  // namespace

void ShipGun::Update() {
    if (!Target || !Target->activeInHierarchy() || !Camera->enabled) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector2 pointer(engine::Input::mousePosition());
    if (!OnInterface(pointer)) Fire(pointer);
}

void ShipGun::Fire(engine::Vector2 pointer) {
    const engine::Ray sight = Camera->ScreenPointToRay(engine::Vector3(pointer, 0.0f));
    const engine::Vector3 target = Target->transform().position();
    // Projects the drone onto the line of sight. Looking from (0, 10, 0) along (0, -1, 0) at a
    // drone at (3, 2, 0) gives 8, so the aim is (0, 2, 0), 3 units beside it.
    const float along = glm::dot(target - sight.origin, sight.direction);
    const engine::Vector3 aim = sight.origin + sight.direction * along;
    const engine::Vector3 from = Muzzle->transform().position() + MuzzleOffset;
    const engine::Vector3 path = aim - from;
    // A zero path has no direction and normalizing it would give NaN, so no bolt is made and no
    // shot counted.
    if (glm::length(path) == 0.0f) return;

    engine::GameObject& bolt = engine::Instantiate(*BoltTemplate, from, engine::kIdentityRotation);
    Bolt& flight = bolt.RequireComponent<Bolt>();
    flight.Direction = glm::normalize(path);
    flight.Speed = BoltSpeed;
    ++Shots;
}

}  // namespace starhop
