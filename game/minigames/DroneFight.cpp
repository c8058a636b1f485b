#include "game/minigames/DroneFight.h"

#include "engine/time/Time.h"
#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(DroneFight, Running);
STARHOP_FIELD(DroneFight, Won);

// A drone is met once: a second Begin (the same event accepted again) finds
// the fight already on or over.
void DroneFight::Begin() {
    if (Running || Won) return;
    engine::GameObject& drone = Drone->gameObject();
    drone.transform().SetPosition(Ship->transform().position() + Approach);
    drone.SetActive(true);
    Display->enabled = true;
    Headline->text = FightingText;
    Running = true;
    lingered_ = 0.0f;
}

void DroneFight::LateUpdate() {
    if (!Running) return;
    if (Drone->gameObject().activeSelf()) return;
    if (!Won) {
        Won = true;
        Headline->text = DownText;
    }
    if (!RewardTag.empty() && engine::GameObject::FindWithTag(RewardTag)) return;
    lingered_ += engine::Time::deltaTime;
    if (lingered_ < LingerSeconds) return;
    Display->enabled = false;
    Running = false;
}

}  // namespace starhop
