#pragma once
// A linked shader program. Sources are written without a #version line: the
// prelude for desktop GL or GLES is put in front, so one source serves both.
#include <string>

#include "platform/render/gl.h"

namespace hs::gl {

class Shader {
public:
    Shader() = default;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    // Compiles and links; on failure `error` holds the driver's log.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace hs::gl
