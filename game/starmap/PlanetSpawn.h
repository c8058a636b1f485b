#pragma once
// Lays out a new star map at every scene start: shuffles the planet pool and
// moves its first planets onto the map slots, then greys the row the ship
// marker is on, every frame.
#include <memory>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/core/Ref.h"

namespace starhop {

class PlanetSpawn : public engine::Behaviour {
public:
    engine::Array<engine::Ref<engine::GameObject>> Planets;      // the pool
    engine::Array<engine::Ref<engine::GameObject>> Spawnpoints;  // map slots, in order
    bool Spawnon = false;
    int numberofPlanets = 0;  // how many of the shuffled pool are placed

private:
    engine::Ref<engine::GameObject> tempGO;  // swap holder of the shuffle

public:
    std::shared_ptr<engine::Material> GreyPlanet;
    engine::Ref<engine::GameObject> Ship;  // the map's ship marker

private:
    int lastNumber = 0;
    int spanPointIndex = 0;  // the next slot to fill
    int spanEnemyType = 0;

public:
    int i = 0;  // the placement loop's pool index

    void Awake() override;
    void Start() override;
    void Update() override;

    // Every position swaps with a draw over the whole pool: the game's own
    // shuffle, not a uniform one.
    void Shuffle();

private:
    void SpawnPlanets();
};

}  // namespace starhop
