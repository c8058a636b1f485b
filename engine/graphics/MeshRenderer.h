#pragma once
#include <memory>

#include "engine/graphics/Material.h"
#include "engine/world/WorldList.h"

namespace engine {

// Draws the object's MeshFilter mesh with a material.
class MeshRenderer : public WorldListed<MeshRenderer> {
public:
    std::shared_ptr<Material> sharedMaterial;
};

}  // namespace engine
