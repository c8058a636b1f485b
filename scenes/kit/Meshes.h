#pragma once
// The game's own small meshes, made in code: a unit sphere and cube, the
// player's ship, and the octahedron used for beacons and crystals. Each is
// built once per run and shared by every object that shows it.
#include <memory>

#include "engine/graphics/Mesh.h"

namespace starhop::meshes {

// A sphere one unit across, smooth all round.
std::shared_ptr<engine::Mesh> Sphere();
// A cube one unit on a side, flat faces.
std::shared_ptr<engine::Mesh> Cube();
// The ship: nose along +z, about 9 units long and 9 across the wings.
std::shared_ptr<engine::Mesh> Ship();
// An octahedron with its points one unit from its centre, flat faces.
std::shared_ptr<engine::Mesh> Octahedron();

}  // namespace starhop::meshes
