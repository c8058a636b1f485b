/*
 * Resolves a shader name to one of two built-in shaders and builds shared materials on it,
 * throwing for an unknown name.
 */
#include "engine/graphics/Material.h"

#include <stdexcept>

namespace engine {

const Shader* Shader::Find(const std::string& name) {
    // Function statics, so each name yields the same pointer every time and materials need not own
    // it.
    static const Shader standard("Standard");
    static const Shader unlit("Unlit");
    if (name == standard.name()) return &standard;
    if (name == unlit.name()) return &unlit;
    return nullptr;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, Color color) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) throw std::invalid_argument("no shader named \"" + shaderName + "\"");
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    return material;
}

}  // namespace engine
