#pragma once
// Rocks grown by the planet generator: small cube-spheres lumped and scarred
// by a few layers of simplex noise. A handful of shapes, each built once a run
// as one mesh of its six faces and shared by every rock that shows it.
#include <memory>

#include "engine/graphics/Mesh.h"

namespace starhop::meshes {

inline constexpr int kAsteroidShapes = 6;

// Shape `index` (taken round kAsteroidShapes), about one unit across.
std::shared_ptr<engine::Mesh> Asteroid(int index);

}  // namespace starhop::meshes
