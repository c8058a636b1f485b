#pragma once
// Stars streaming past a camera, drawn behind everything that camera sees.
// Put it on the camera's object; the stars seem to fly by as if the camera
// travelled along `direction` at `speed`, in game time (so a paused game
// freezes them).
#include "engine/world/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/world/WorldList.h"

namespace engine {

class Starfield : public WorldListed<Starfield, Behaviour> {
public:
    float speed = 20.0f;            // world units per second of game time
    Vector3 direction{0, 0, 1};     // world axes; need not be normalised
    int count = 1500;               // stars in the box around the camera
    float extent = 160.0f;          // side of that box, world units
    float starSize = 3.5f;          // largest star, pixels at a 720-pixel-high view
    Color color{0.85f, 0.9f, 1.0f, 1.0f};

    void Update() override;

    // How far the field has moved, kept within one box (each component in
    // [0, extent)) so it stays precise however long the voyage.
    Vector3 travelled() const { return travelled_; }

private:
    Vector3 travelled_{0.0f};
};

}  // namespace engine
