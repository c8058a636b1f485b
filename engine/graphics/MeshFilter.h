#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/world/WorldList.h"

namespace engine {

// Holds the mesh an object shows. Copies of an object share the mesh.
class MeshFilter : public WorldListed<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
