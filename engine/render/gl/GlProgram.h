#pragma once

#include "engine/render/gl/GlApi.h"

#include <string>

namespace engine {

// A linked vertex + fragment program. The sources are bodies without a #version line: the
// header for desktop GL 3.3 or GLES 3 is put in front, so one body serves both.
class GlProgram {
public:
    GlProgram(const char* vertexBody, const char* fragmentBody, bool gles);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False when compiling or linking failed (the log says why).
    bool IsValid() const { return _program != 0; }
    // Makes it the current program.
    void Use() const { glUseProgram(_program); }
    // The uniform's location, -1 when the program lacks it.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

}  // namespace engine
