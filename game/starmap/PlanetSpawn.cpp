#include "game/starmap/PlanetSpawn.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_FIELD(PlanetSpawn, Spawnon);
STARHOP_FIELD(PlanetSpawn, numberofPlanets);
STARHOP_FIELD(PlanetSpawn, Ship);
STARHOP_FIELD(PlanetSpawn, i);

// At creation, so the map is complete before anything's first frame.
void PlanetSpawn::Awake() {
    Shuffle();
    SpawnPlanets();
}

void PlanetSpawn::Start() { spanPointIndex = 0; }

void PlanetSpawn::Update() {
    const float row = Ship->transform().position().z;
    for (int k = 0; k < Planets.Length(); ++k) {
        engine::GameObject& planet = *Planets[k];
        if (planet.transform().position().z == row)
            planet.RequireComponent<engine::MeshRenderer>().sharedMaterial = GreyPlanet;
    }
}

void PlanetSpawn::Shuffle() {
    for (int k = 0; k < Planets.Length(); ++k) {
        const int r = engine::Random::Range(0, Planets.Length());
        tempGO = Planets[r];
        Planets[r] = Planets[k];
        Planets[k] = tempGO;
    }
}

// Tests slot i but fills slot spanPointIndex: the same slot while every slot
// exists. Past a missing slot the next placement reads that missing slot and
// throws, which ends placement there.
void PlanetSpawn::SpawnPlanets() {
    for (i = 0; i < numberofPlanets; ++i) {
        if (numberofPlanets >= 2 && Spawnpoints[i]) {
            Planets[i]->transform().SetPosition(Spawnpoints[spanPointIndex]->transform().position());
            ++spanPointIndex;
        }
    }
}

}  // namespace starhop
