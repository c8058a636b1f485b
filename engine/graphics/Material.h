#pragma once
// Materials are shared data: a shader found by name and a colour. Renderers
// hold them by shared_ptr, so one material can colour many meshes.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Shader {
public:
    // The engine's shaders: "Standard" (lit by the sun and ambient light) and
    // "Unlit" (flat colour). Null for any other name.
    static const Shader* Find(const std::string& name);
    const std::string& name() const { return name_; }

private:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

class Material {
public:
    explicit Material(const Shader* shader) : shader_(shader) {}
    static std::shared_ptr<Material> Create(const std::string& shaderName, Color color = Color::white());

    Color color = Color::white();
    const Shader* shader() const { return shader_; }

private:
    const Shader* shader_;
};

}  // namespace engine
