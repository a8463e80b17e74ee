#pragma once

#include "engine/render/RenderIds.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TextureFormat {
    Rgba8,   // 4 bytes a pixel
    Alpha8,  // 1 byte a pixel, drawn as white with that alpha (glyph atlases)
};

// What the registry knows of one texture. Pixels run in rows from the top; a texture from a file
// keeps none (the GL backend decodes the file when it first draws it).
struct TextureInfo {
    std::string name;
    std::string path;  // empty for textures made in code
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<uint8_t> pixels;
    uint32_t revision = 0;  // bumped on every change, so backends know to upload again
};

// Every texture of the run by id. Works with no GL context: headless it only records names and sizes.
class TextureRegistry {
public:
    static constexpr TextureId WHITE{0};

    TextureRegistry();

    // Registers an image file once per path, reading only its header. A missing or broken file
    // gives WHITE and a message naming the file in `error`.
    TextureId Load(const std::string& path, std::string& error);
    // Registers a texture made in code; pixels may be empty (filled with zeros).
    TextureId Create(std::string name, int width, int height, TextureFormat format, std::vector<uint8_t> pixels = {});
    // Writable pixels of a texture made in code; call MarkChanged after writing. Empty for a bad id.
    std::span<uint8_t> Pixels(TextureId id);
    // Tells the backends to upload the texture again.
    void MarkChanged(TextureId id);
    // The texture's record, or null for an id the registry never gave.
    const TextureInfo* Find(TextureId id) const;
    // Textures registered, the white default included.
    size_t Count() const { return _textures.size(); }

private:
    TextureId Add(TextureInfo info);

    std::vector<TextureInfo> _textures;
    std::unordered_map<std::string, TextureId> _byPath;
};

}  // namespace engine
