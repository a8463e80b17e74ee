/*
 * Loads, flips, samples and saves pictures that are always four bytes a pixel, so every offset
 * comes from width and height alone. Load fills the pixels that the other methods index without
 * checking their size again.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace engine {

std::optional<Bitmap> Bitmap::Load(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 makes stb_image expand or reduce any file to RGBA, whatever count it reports in
    // channels. The deleter frees its buffer on every return.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, &channels, 4), &stbi_image_free);
    if (!data) {
        error = path + ": cannot read image (" + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Bitmap bitmap{width, height, {}};
    bitmap.pixels.assign(data.get(), data.get() + static_cast<size_t>(width) * height * 4);
    return bitmap;
}

bool Bitmap::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0) return false;
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

void Bitmap::FlipRows() {
    const size_t stride = static_cast<size_t>(width) * 4;
    // The two indices meet in the middle, so an odd height leaves its centre row alone: with 5
    // rows, 0 swaps with 4, 1 with 3, and 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                         pixels.begin() + bottom * stride);
    }
}

uint32_t Bitmap::PixelAt(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
