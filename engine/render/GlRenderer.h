#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

class MeshRegistry;
class TextureRegistry;

// Draws frames with OpenGL 3.3 core (GLES 3 shaders kept possible). Meshes and textures are uploaded
// from the registries when first drawn. Needs the window's GL context current on the calling thread
// for its whole life, and must be destroyed before the window.
class GlRenderer final : public RenderBackend {
public:
    GlRenderer(const MeshRegistry& meshes, const TextureRegistry& textures);
    ~GlRenderer() override;

    void Draw(const RenderFrame& frame) override;
    bool Screenshot(const std::string& path) override;

    // False when the shaders did not build; Draw then only clears.
    bool IsValid() const;
    // The last drawn frame read back from GL, rows from the top.
    Bitmap ReadPixels() const;
    // The context's GL version string.
    std::string Version() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
