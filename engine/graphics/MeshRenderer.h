#pragma once
#include <memory>

#include "engine/world/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

// Draws the object's MeshFilter mesh with a material.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
};

}  // namespace engine
