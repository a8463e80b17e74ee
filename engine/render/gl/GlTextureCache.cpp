/*
 * Mirrors registry textures into GL, keyed by id and refreshed when the registry's revision
 * differs from the one last handled. Get asks Resolve for the GL name and falls back to the white
 * texture when there is none. Resolve decides whether an upload is due, and Upload takes the
 * pixels from a file or from the registry's own memory, flips them and sets format and sampling.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Bitmap.h"
#include "engine/render/TextureRegistry.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// GL wants rows from the bottom, the registry keeps them from the top.
std::vector<uint8_t> FlippedRows(const std::vector<uint8_t>& pixels, int height) {
    std::vector<uint8_t> flipped(pixels.size());
    // Bytes in a row, whatever the format: 24 bytes in 3 rows give 8, and row 0 is then copied to
    // offset 16. The check avoids dividing by zero.
    const size_t stride = height > 0 ? pixels.size() / height : 0;
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * stride, stride, flipped.begin() + (height - 1 - row) * stride);
    }
    return flipped;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (const Uploaded& slot : _uploaded) glDeleteTextures(1, &slot.name);
}

GLuint GlTextureCache::Get(TextureId id) {
    const GLuint name = Resolve(id);
    return name != 0 ? name : Resolve(TextureRegistry::WHITE);
}

GLuint GlTextureCache::Resolve(TextureId id) {
    const TextureInfo* info = _textures.Find(id);
    if (info == nullptr) return 0;
    if (_uploaded.size() <= id.value) _uploaded.resize(id.value + 1);
    Uploaded& slot = _uploaded[id.value];
    if (slot.revision != info->revision && !Upload(*info, slot)) {
        // Name 0 makes Get choose white, and GL ignores deleting it if nothing was ever uploaded.
        // A later revision change tries again.
        glDeleteTextures(1, &slot.name);
        slot.name = 0;
        slot.revision = info->revision;  // a broken file is not retried every frame
    }
    return slot.name;
}

bool GlTextureCache::Upload(const TextureInfo& info, Uploaded& slot) {
    std::vector<uint8_t> pixels;
    if (!info.path.empty()) {
        std::string error;
        std::optional<Bitmap> bitmap = Bitmap::Load(info.path, error);
        // GL is told the registered size below, so a bitmap of another size would be read with the
        // wrong row length or past its end.
        if (!bitmap || bitmap->width != info.width || bitmap->height != info.height) {
            platform::Log::Warning(bitmap ? info.path + ": changed size since it was registered" : error);
            return false;
        }
        pixels = FlippedRows(bitmap->pixels, bitmap->height);
    } else {
        pixels = FlippedRows(info.pixels, info.height);
    }
    // A new revision reuses the existing name and only replaces its contents.
    if (slot.name == 0) glGenTextures(1, &slot.name);
    glBindTexture(GL_TEXTURE_2D, slot.name);
    // Rows are tightly packed. With GL's default alignment of 4, a 5 pixel wide Alpha8 row would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = info.format == TextureFormat::Alpha8;
    if (alpha) {
        // One channel read as white with that alpha, so glyphs share the UI's shader.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, info.width, info.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        // The four swizzle parameters are consecutive enum values in the order R, G, B, A.
        for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
        // This branch makes no mipmaps, and GL's default minifying filter would treat the texture
        // as incomplete without them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, info.width, info.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    slot.revision = info.revision;
    return true;
}

}  // namespace engine
