/*
 * Compiles a vertex and a fragment source, links them and hands the program's id to an object that
 * deletes it when destroyed. Each step that fails deletes the GL objects made so far, puts the
 * driver's log into the error text and returns null. A GL context must be current throughout, for
 * the destructor too.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

namespace engine {

namespace {

// Every shader starts with the version line and a default precision, which
// desktop GLSL accepts and ignores.
GLuint Compile(GLenum stage, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the three strings in this order; the version line has to come first, as GLSL allows
    // only comments and white space before it.
    const char* parts[] = {GlslVersionLine(), "precision highp float;\n", source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The driver may report a log length of 0, so one zero byte is kept and the text still ends
    // properly.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log = text.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(const std::string& name, const char* vertexSource,
                                                     const char* fragmentSource, std::string& error) {
    std::string log;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) {
        error = "the " + name + " vertex shader does not compile: " + log;
        return nullptr;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        glDeleteShader(vertex);
        error = "the " + name + " fragment shader does not compile: " + log;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes with the program, so the paths below
    // need delete the program alone.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        glDeleteProgram(program);
        error = "the " + name + " shaders do not link: " + text;
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

}  // namespace engine
