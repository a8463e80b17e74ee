#pragma once

#include "engine/render/RenderIds.h"
#include "engine/render/gl/GlApi.h"

#include <vector>

namespace engine {

class MeshRegistry;

// GL buffers of registry meshes, uploaded the first time each is drawn.
class GlMeshCache {
public:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };

    explicit GlMeshCache(const MeshRegistry& meshes) : _meshes(meshes) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded mesh, or null for an id the registry does not know.
    const Mesh* Get(MeshId id);

private:
    const MeshRegistry& _meshes;
    std::vector<Mesh> _uploaded;  // by id; vao 0 when not uploaded yet
};

}  // namespace engine
