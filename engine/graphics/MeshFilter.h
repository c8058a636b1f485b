#pragma once
#include <memory>

#include "engine/world/Component.h"
#include "engine/graphics/Mesh.h"

namespace engine {

// Holds the mesh an object shows. Copies of an object share the mesh.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
