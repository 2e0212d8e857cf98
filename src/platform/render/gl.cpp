/*
 * Keeps the flag that IsGles returns, preset by the build and overwritten by DetectApi from the
 * context's version string.
 */
#include "platform/render/gl.h"

#include <cstring>

namespace hs::gl {

namespace {
#ifdef HEARTHSIDE_GLES
bool g_gles = true;
#else
bool g_gles = false;
#endif
}  // namespace

bool IsGles() { return g_gles; }

void DetectApi() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    g_gles = version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

}  // namespace hs::gl
