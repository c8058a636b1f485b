#pragma once
// The game's own small meshes, made in code: a unit sphere (fine or coarse)
// and cube, the player's ship, and the octahedron used for beacons and
// crystals, each built once per run and shared by every object that shows
// it; and many pieces merged into one mesh, to be drawn in one call.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace starhop::meshes {

// A sphere one unit across, smooth all round.
std::shared_ptr<engine::Mesh> Sphere();
// The same with a tenth of the triangles, for the many small round things of
// a view (beasts' bodies, bushes): from above they look as round.
std::shared_ptr<engine::Mesh> LowSphere();
// A cube one unit on a side, flat faces.
std::shared_ptr<engine::Mesh> Cube();
// The ship: nose along +z, about 9 units long and 9 across the wings.
std::shared_ptr<engine::Mesh> Ship();
// An octahedron with its points one unit from its centre, flat faces.
std::shared_ptr<engine::Mesh> Octahedron();

// One piece of a merged mesh: a mesh scaled, turned and then moved.
struct Placement {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vector3 position{0.0f};
    engine::Vector3 scale{1.0f};
    engine::Quaternion rotation = engine::kIdentityRotation;
};
// Many pieces of one colour as one mesh, so that they draw in one call.
std::shared_ptr<engine::Mesh> Merged(const std::string& name, const std::vector<Placement>& pieces);

// A new mesh of these vertices and triangles, its normals recalculated from
// its faces: how every mesh made in code is finished.
std::shared_ptr<engine::Mesh> MeshOf(const std::string& name, std::vector<engine::Vector3> vertices,
                                     std::vector<int> triangles);

}  // namespace starhop::meshes
