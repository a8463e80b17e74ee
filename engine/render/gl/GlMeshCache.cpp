/*
 * Turns registry meshes into GL vertex arrays on demand. A lookup that finds the id in the
 * registry but no vertex array in its slot uploads the data; later lookups return the same slot.
 * Slots sit in a vector indexed by id, so a returned pointer holds only until a lookup of a higher
 * id grows it. Uploading and destruction both need a current GL context.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/MeshRegistry.h"

#include <cstddef>

namespace engine {

namespace {

GlMeshCache::Mesh Upload(const MeshData& data) {
    GlMeshCache::Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ibo);
    // The vertex array records this binding, so it has to be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Locations 0, 1 and 2 match the layout in MESH_VERTEX.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound so that later index buffer binds do not alter this mesh.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    return mesh;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (const Mesh& mesh : _uploaded) {
        if (mesh.vao == 0) continue;
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
    }
}

const GlMeshCache::Mesh* GlMeshCache::Get(MeshId id) {
    const MeshData* data = _meshes.Find(id);
    if (data == nullptr) return nullptr;
    // Id 5 on an empty cache makes six slots; the other five keep vao 0 and upload on their own
    // first lookup.
    if (_uploaded.size() <= id.value) _uploaded.resize(id.value + 1);
    Mesh& mesh = _uploaded[id.value];
    if (mesh.vao == 0) mesh = Upload(*data);
    return &mesh;
}

}  // namespace engine
