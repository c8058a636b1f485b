#pragma once
// The renderer's one GL include. Desktop builds load OpenGL 3.3 core through
// libepoxy; the shaders are written so that GLSL ES 3.00 accepts them as well,
// and only the version line below differs between the two.
#include <epoxy/gl.h>

namespace engine {

inline const char* GlslVersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
}

}  // namespace engine
