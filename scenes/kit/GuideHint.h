#pragma once
// The first-voyage guide's hint on a canvas of its own, above the views and
// their pop-ups and below the notices and settings: a ring drawn around the
// thing to press and a bubble of words beside it, which a tap dismisses.
// The returned guide has no steps yet; the scene adds them.
#include "game/voyage/FirstVoyageGuide.h"

namespace starhop::kit {

FirstVoyageGuide& BuildGuideHint();

}  // namespace starhop::kit
