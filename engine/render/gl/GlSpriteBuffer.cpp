/*
 * Collects textured, coloured triangles in a CPU vector and streams them to one GL buffer. A batch
 * goes through Clear, AddQuad, Upload and then one or more Draw calls; vertices added after Upload
 * are not drawn until the next one.
 */
#include "engine/render/gl/GlSpriteBuffer.h"

#include <cstddef>

namespace engine {

GlSpriteBuffer::GlSpriteBuffer() {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    // Locations follow SPRITE_VERTEX, where 1 is the uv and 2 the colour, unlike the mesh layout.
    // The vertex array remembers the buffer's name, so Upload can replace its storage without
    // setting these again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
}

GlSpriteBuffer::~GlSpriteBuffer() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
}

void GlSpriteBuffer::AddQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
                             const SpriteVertex& d) {
    // The two triangles share the diagonal from a to c, so the corners must be given in order
    // around the quad.
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void GlSpriteBuffer::Upload() {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Orphan last frame's storage rather than wait for GL to finish reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(SpriteVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(SpriteVertex)),
                    _vertices.data());
}

void GlSpriteBuffer::Draw(GLint first, GLint count) const {
    glBindVertexArray(_vao);
    // The range counts vertices, not quads: the second quad alone is first 6, count 6.
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace engine
