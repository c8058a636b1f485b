#pragma once
// Says on the lose screen why the voyage was lost: the fuel ran out, or both
// shipmates died (or both at once), instead of one text for every end.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class LoseReason : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> Lose;
    engine::Ref<engine::Text> Reason;
    std::string NoFuel;
    std::string NoCrew;
    std::string Both;

    void LateUpdate() override;

private:
    bool told_ = false;
};

}  // namespace starhop
