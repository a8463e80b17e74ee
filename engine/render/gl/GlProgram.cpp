/*
 * Builds a GL program from two shader bodies: each is compiled behind the header for its GL
 * flavour, then both are linked. A failure at either stage is logged and leaves the program name
 * at 0, which is what IsValid tests.
 */
#include "engine/render/gl/GlProgram.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr const char* DESKTOP_HEADER = "#version 330 core\n";
// GLSL ES gives fragment shaders no default float precision, so this header has to state one.
constexpr const char* GLES_HEADER = "#version 300 es\nprecision mediump float;\n";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminator. With a length of 0 the single zeroed char still
    // makes a valid empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* body, bool gles) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the parts in order, and the version line must come before any other code.
    const char* parts[] = {gles ? GLES_HEADER : DESKTOP_HEADER, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        platform::Log::Error("shader does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexBody, const char* fragmentBody, bool gles) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, gles);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody, gles);
    if (vertex != 0 && fragment != 0) {
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        glLinkProgram(_program);
        GLint ok = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            platform::Log::Error("shader program does not link: " + InfoLog(_program, true));
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // GL ignores the name 0 of a failed stage, and keeps an attached shader alive until its
    // program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() { glDeleteProgram(_program); }

}  // namespace engine
