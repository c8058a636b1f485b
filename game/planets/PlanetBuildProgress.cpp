/*
 * Writes the share of queued planet faces built so far into a label, rounded down: 2 of 3 faces
 * read 66%.
 */
#include "game/planets/PlanetBuildProgress.h"

#include <cmath>
#include <string>

#include "game/planets/PlanetBuilds.h"

namespace starhop {

void PlanetBuildProgress::Update() {
    if (!Label) return;
    Label->text = PlanetBuilds::pending == 0
                      ? ""
                      : "Charting the planets\u2026 " +
                            std::to_string(static_cast<int>(std::floor(PlanetBuilds::Progress() * 100.0f))) + "%";
}

}  // namespace starhop
