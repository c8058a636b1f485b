#include "game/voyage/CrewDeaths.h"

#include "engine/world/ClassStateResets.h"

namespace starhop {

STARHOP_RESET(CrewDeaths, firstShipmateDead);
STARHOP_RESET(CrewDeaths, secondShipmateDead);

// Out of line, so that every program with the lose check links the resets above.
bool CrewDeaths::Both() { return firstShipmateDead && secondShipmateDead; }

}  // namespace starhop
