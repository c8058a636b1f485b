#pragma once
// A drone fight in the ship view, from the event that starts it to the radish
// the beaten drone leaves: Begin brings the drone in ahead of the halted ship
// and shows the fight's display; the fight is over once the drone is down and
// no radish is still on its way, and the display goes a moment later, so that
// the player reads what the radish gave.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/minigames/Enemiesv2.h"

namespace starhop {

class DroneFight : public engine::Behaviour {
public:
    engine::Ref<Enemiesv2> Drone;  // its object waits, switched off, until Begin
    engine::Ref<engine::GameObject> Ship;
    engine::Vector3 Approach{0.0f};  // where the drone appears, from the ship
    engine::Ref<engine::Canvas> Display;
    engine::Ref<engine::Text> Headline;
    // The tag of what the beaten drone leaves; the fight waits for it to go.
    std::string RewardTag;
    float LingerSeconds = 0.0f;  // the display stays this long after the fight
    std::string FightingText, DownText;

    bool Running = false;  // from Begin until the display goes
    bool Won = false;      // the drone is down

    // The event's accept button.
    void Begin();

    void LateUpdate() override;

private:
    float lingered_ = 0.0f;
};

}  // namespace starhop
