/*
 * Keeps a record of each texture in one list, where a texture's id is its index. Image files are
 * registered with their size only, textures made in code with their pixels, and a raised revision
 * marks changed pixels.
 */
#include "engine/render/TextureRegistry.h"

#include <stb_image.h>

namespace engine {

namespace {

size_t BytesPerPixel(TextureFormat format) { return format == TextureFormat::Rgba8 ? 4 : 1; }

}  // namespace

TextureRegistry::TextureRegistry() {
    // Must be the first texture added, so that it gets id 0, which is WHITE.
    Create("white", 1, 1, TextureFormat::Rgba8, {255, 255, 255, 255});
}

TextureId TextureRegistry::Load(const std::string& path, std::string& error) {
    if (const auto found = _byPath.find(path); found != _byPath.end()) return found->second;
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        error = path + ": not a readable image";
        return WHITE;
    }
    const TextureId id = Add({path, path, width, height, TextureFormat::Rgba8, {}, 1});
    _byPath.emplace(path, id);
    return id;
}

TextureId TextureRegistry::Create(std::string name, int width, int height, TextureFormat format,
                                  std::vector<uint8_t> pixels) {
    // Fits the buffer to the size: 4 by 2 in Rgba8 is 32 bytes, with missing bytes zero and extra
    // ones cut.
    pixels.resize(static_cast<size_t>(width) * height * BytesPerPixel(format));
    return Add({std::move(name), {}, width, height, format, std::move(pixels), 1});
}

std::span<uint8_t> TextureRegistry::Pixels(TextureId id) {
    if (id.value >= _textures.size()) return {};
    return _textures[id.value].pixels;
}

void TextureRegistry::MarkChanged(TextureId id) {
    if (id.value < _textures.size()) ++_textures[id.value].revision;
}

const TextureInfo* TextureRegistry::Find(TextureId id) const {
    return id.value < _textures.size() ? &_textures[id.value] : nullptr;
}

TextureId TextureRegistry::Add(TextureInfo info) {
    // Growing the list can move the records, so a pointer from Find must not be kept across this.
    _textures.push_back(std::move(info));
    return TextureId{static_cast<uint32_t>(_textures.size() - 1)};
}

}  // namespace engine
