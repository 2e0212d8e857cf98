#pragma once
// The OpenGL entry points the renderer uses. Desktop builds use the core 3.3
// profile or, with --gles, an OpenGL ES 3.0 context (the library exports
// every entry point through glvnd, for either); the Android port builds with
// HEARTHSIDE_GLES and gets OpenGL ES 3.0 headers. The renderer keeps to what
// both have, so the same calls and shaders serve both.
#ifdef HEARTHSIDE_GLES
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace hs::gl {

// Which API the current context speaks: desktop GL 3.3 core or OpenGL ES
// 3.0. Read from the context by DetectApi, after it is made current.
bool IsGles();
void DetectApi();

// The first line(s) of every shader: the version and, on GLES, the default
// precisions that desktop GLSL does not need.
inline const char* ShaderPrelude() {
    return IsGles() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                    : "#version 330 core\n";
}

}  // namespace hs::gl
