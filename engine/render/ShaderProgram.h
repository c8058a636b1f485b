#pragma once
// A linked vertex and fragment shader pair. The sources are written without
// a version line; the one for the GL in use is put in front.
#include <memory>
#include <string>

#include "engine/render/Gl.h"

namespace engine {

class ShaderProgram {
public:
    // Null on a compile or link failure, with the driver's log in `error`.
    static std::unique_ptr<ShaderProgram> Create(const std::string& name, const char* vertexSource,
                                                 const char* fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit ShaderProgram(GLuint id) : id_(id) {}
    GLuint id_;
};

}  // namespace engine
