#pragma once
// The renderer's one GL include. Desktop builds load OpenGL 3.3 core through
// libepoxy; the browser build talks to WebGL2 through emscripten's OpenGL ES
// 3.0 headers. The shaders are written so that GLSL ES 3.00 accepts them as
// well, and only the version line below differs between the two.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// Desktop-only, but named in code that checks GlIsDesktop() first.
#ifndef GL_PROGRAM_POINT_SIZE
#define GL_PROGRAM_POINT_SIZE 0x8642
#endif
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// Whether the context is desktop OpenGL rather than OpenGL ES (WebGL2).
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

// The context's version times ten: 33 for OpenGL 3.3, 30 for ES 3.0.
inline int GlVersion() {
#ifdef __EMSCRIPTEN__
    return 30;  // the context is made for WebGL2 or not at all
#else
    return epoxy_gl_version();
#endif
}

inline const char* GlslVersionLine() { return GlIsDesktop() ? "#version 330 core\n" : "#version 300 es\n"; }

}  // namespace engine
