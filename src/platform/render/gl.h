#pragma once
// The OpenGL entry points the renderer uses. Desktop builds use the core 3.3
// profile (the library exports every entry point through glvnd); the Android
// port builds with HEARTHSIDE_GLES and gets OpenGL ES 3.0. The renderer keeps
// to what both have, so the same calls and shaders serve both.
#ifdef HEARTHSIDE_GLES
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace hs::gl {

// The first line(s) of every shader: the version and, on GLES, the default
// precision that desktop GLSL does not need.
inline const char* ShaderPrelude() {
#ifdef HEARTHSIDE_GLES
    return "#version 300 es\nprecision highp float;\n";
#else
    return "#version 330 core\n";
#endif
}

}  // namespace hs::gl
