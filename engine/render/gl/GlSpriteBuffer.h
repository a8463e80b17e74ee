#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/gl/GlApi.h"

#include <vector>

namespace engine {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Triangles rebuilt every frame (lines, particles, UI): collected on the CPU, uploaded in one go.
class GlSpriteBuffer {
public:
    GlSpriteBuffer();
    ~GlSpriteBuffer();
    GlSpriteBuffer(const GlSpriteBuffer&) = delete;
    GlSpriteBuffer& operator=(const GlSpriteBuffer&) = delete;

    // Forgets the collected triangles.
    void Clear() { _vertices.clear(); }
    // Appends a quad as two triangles; corners run clockwise as seen.
    void AddQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d);
    // Vertices collected so far (six a quad).
    GLint Size() const { return static_cast<GLint>(_vertices.size()); }
    // Sends the collected vertices to GL and binds them for drawing.
    void Upload();
    // Draws vertices [first, first + count) of the last upload.
    void Draw(GLint first, GLint count) const;

private:
    std::vector<SpriteVertex> _vertices;
    GLuint _vao = 0;
    GLuint _vbo = 0;
};

}  // namespace engine
