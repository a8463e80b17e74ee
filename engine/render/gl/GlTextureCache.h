#pragma once

#include "engine/render/RenderIds.h"
#include "engine/render/gl/GlApi.h"

#include <cstdint>
#include <vector>

namespace engine {

class TextureRegistry;
struct TextureInfo;

// GL textures of registry textures, uploaded when first drawn and again after each change.
class GlTextureCache {
public:
    explicit GlTextureCache(const TextureRegistry& textures) : _textures(textures) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name to bind; an unknown id or unreadable file gives the white texture.
    GLuint Get(TextureId id);

private:
    struct Uploaded {
        GLuint name = 0;
        uint32_t revision = 0;
    };

    GLuint Resolve(TextureId id);
    bool Upload(const TextureInfo& info, Uploaded& slot);

    const TextureRegistry& _textures;
    std::vector<Uploaded> _uploaded;  // by id
};

}  // namespace engine
