#pragma once
// The fade between views: a cover in the colour of space over every screen,
// laid on whenever the cameras change and gone within a third of a second;
// none at all for a player who asked for reduced motion.
#include <vector>

#include "engine/behaviours/ViewFade.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"

namespace starhop::kit {

inline constexpr float kFadeSeconds = 0.3f;

engine::ViewFade& AddViewFade(const std::vector<engine::Ref<engine::Camera>>& cameras);

}  // namespace starhop::kit
